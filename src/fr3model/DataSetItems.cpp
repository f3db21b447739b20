#include "fr3model/DataSetItems.h"

#include "fr3model/Component.h"
#include "fr3model/PropTable.h"

namespace frx {

const ClassInfo& TfrxDataSetItem::StaticClassInfo() {
    static const PropInfo props[] = {
        Ref<&TfrxDataSetItem::DataSet>("DataSet"),
        Str<&TfrxDataSetItem::DataSetName>("DataSetName"),
    };
    static const ClassInfo info("TfrxDataSetItem", nullptr, props);
    return info;
}

}  // namespace frx
