/*
 * Registers TfrxFormat's four persisted properties by name; Kind is written using the names in
 * kFormatKindInfo, which follow the order of TfrxFormatKind, and defaults to 0, fkText.
 */
#include "fr3model/Format.h"

#include "fr3model/PropTable.h"

namespace frx {

FRX_ENUM_INFO(kFormatKindInfo, "fkText", "fkNumeric", "fkDateTime", "fkBoolean");

using F = TfrxFormat;
const ClassInfo& TfrxFormat::StaticClassInfo() {
    static const PropInfo props[] = {
        Str<&F::DecimalSeparator>("DecimalSeparator"),
        Str<&F::ThousandSeparator>("ThousandSeparator"),
        Str<&F::FormatStr>("FormatStr"),
        Enum<&F::Kind>("Kind", kFormatKindInfo, 0),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxFormat", nullptr, props);
    return info;
}

}  // namespace frx
