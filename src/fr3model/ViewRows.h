#pragma once
// Property rows that several view classes publish, each written once. Only the
// view sources include this.
#include <cstdint>

#include "fr3model/DataSet.h"
#include "fr3model/PropTable.h"
#include "fr3model/View.h"

namespace frx::view_rows {

using V = TfrxView;

inline constexpr PropInfo DataField = Str<&V::DataField>("DataField");
inline constexpr PropInfo DataSet = Ref<&V::DataSet, &V::SetDataSet>("DataSet");
inline constexpr PropInfo DataSetName = Str<&V::DataSetName, &V::SetDataSetName>("DataSetName");
inline constexpr PropInfo Frame =
    Nested<static_cast<const TfrxFrame& (V::*)() const>(&V::Frame), &V::SetFrame>("Frame");
inline constexpr PropInfo FillType = Enum<&V::FillType, &V::SetFillType>("FillType", kFillTypeInfo, 0);
inline constexpr PropInfo Fill =
    Nested<static_cast<const TfrxCustomFill& (V::*)() const>(&V::Fill), &V::SetFill>("Fill");
inline constexpr PropInfo URL = Str<&V::URL, &V::SetURL>("URL", kStoredNever);

// "Color": the fill's colour (the brush fill's back colour); never written itself.
inline constexpr PropInfo FillColor{
    "Color", PropKind::Integer, nullptr, {}, kStoredNever,
    [](const TfrxPersistent& o) {
        return PropValue(static_cast<std::int64_t>(static_cast<const V&>(o).FillHolder().Color()));
    },
    [](TfrxPersistent& o, const PropValue& v) {
        static_cast<V&>(o).FillHolder().SetColor(static_cast<std::int32_t>(v.AsInt()));
    }};
// "BrushStyle": never written itself.
inline constexpr PropInfo BrushStyle =
    Enum<&V::BrushStyle, &V::SetBrushStyle>("BrushStyle", kBrushStyleInfo, {}, kStoredNever);

}  // namespace frx::view_rows
