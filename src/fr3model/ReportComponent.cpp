/*
 * Registers the one property a placed component adds to TfrxComponent's: Description, read and
 * written through the base's own accessors.
 */
#include "fr3model/ReportComponent.h"

#include "fr3model/PropTable.h"

namespace frx {

const ClassInfo& TfrxReportComponent::StaticClassInfo() {
    static const PropInfo props[] = {
        Str<&TfrxComponent::Description, &TfrxComponent::SetDescription>("Description"),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxReportComponent", &TfrxComponent::StaticClassInfo(), props);
    return info;
}

}  // namespace frx
