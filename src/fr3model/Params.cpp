/*
 * Publishes a query parameter's name, data type and expression, and looks parameters up by name in
 * the collection that holds them.
 */
#include "fr3model/Params.h"

#include "fr3model/PropTable.h"
#include "platform/TextUtil.h"

namespace frx {

// The names under which DataType values are written.
FRX_ENUM_INFO(kFieldTypeInfo, "ftUnknown", "ftString", "ftSmallint", "ftInteger", "ftWord", "ftBoolean", "ftFloat",
              "ftCurrency", "ftBCD", "ftDate", "ftTime", "ftDateTime", "ftBytes", "ftVarBytes", "ftAutoInc",
              "ftBlob", "ftMemo", "ftGraphic", "ftFmtMemo", "ftParadoxOle", "ftDBaseOle", "ftTypedBinary",
              "ftCursor", "ftFixedChar", "ftWideString", "ftLargeint", "ftADT", "ftArray", "ftReference",
              "ftDataSet", "ftOraBlob", "ftOraClob", "ftVariant", "ftInterface", "ftIDispatch", "ftGuid",
              "ftTimeStamp", "ftFMTBcd", "ftFixedWideChar", "ftWideMemo", "ftOraTimeStamp", "ftOraInterval",
              "ftLongWord", "ftShortint", "ftByte", "ftExtended", "ftConnection", "ftParams", "ftStream",
              "ftTimeStampOffset", "ftObject", "ftSingle");

using P = TfrxParamItem;
// No parent class info: an item publishes just these three properties.
const ClassInfo& TfrxParamItem::StaticClassInfo() {
    static const PropInfo props[] = {
        Str<&P::Name>("Name"),
        Enum<&P::DataType>("DataType", kFieldTypeInfo),
        Str<&P::Expression>("Expression"),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxParamItem", nullptr, props);
    return info;
}

const ClassInfo& TfrxParams::StaticClassInfo() {
    // An empty property table: the collection itself publishes nothing.
    static const ClassInfo& info = *new ClassInfo("TfrxParams", nullptr, {});
    return info;
}

// Linear scan in collection order, so of two items sharing a name only the earlier is ever
// returned.
int TfrxParams::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < Count(); ++i)
        if (SameTextAscii((*this)[i].Name, name)) return static_cast<int>(i);
    return -1;
}

// Returns a pointer into the collection; -1 from IndexOf becomes nullptr.
TfrxParamItem* TfrxParams::Find(std::string_view name) {
    const int i = IndexOf(name);
    return i < 0 ? nullptr : &(*this)[static_cast<std::size_t>(i)];
}

}  // namespace frx
