/*
 * Describes the band base class for the property tables and keeps Child links between bands
 * consistent in both directions. SetChild records this band in the child's FParentBands list. The
 * destructor uses that list to clear the Child of each band still pointing here, so no band is
 * left holding a destroyed child.
 */
#include "fr3model/Band.h"

#include <algorithm>
#include <stdexcept>

#include "fr3model/Bands.h"
#include "fr3model/PropTable.h"
#include "fr3model/View.h"

namespace frx {

using B = TfrxBand;
using C = TfrxComponent;
// Passing TfrxReportComponent's class info chains the inherited rows. Unlike the concrete band
// classes, no create function is given, and TfrxBand is not among the registered classes.
const ClassInfo& TfrxBand::StaticClassInfo() {
    static const PropInfo props[] = {
        Enum<&B::FillType, &B::SetFillType>("FillType", kFillTypeInfo),
        Nested<static_cast<const TfrxCustomFill& (B::*)() const>(&B::Fill), &B::SetFill>("Fill"),
        Nested<&B::FillGap>("FillGap"),
        Nested<static_cast<const TFont& (C::*)() const>(&C::Font), &C::SetFont>(
            "Font", StoredIf<&C::IsFontStored>()),
        Float<&C::Height, &C::SetHeight>("Height"),
        Float<&C::Left, &C::SetLeft>("Left"),
        Bool<&C::ParentFont, &C::SetParentFont>("ParentFont", true),
        Set<&C::Restrictions, &C::SetRestrictions>("Restrictions", kRestrictionInfo, 0),
        Float<&C::Top, &C::SetTop>("Top"),
        Bool<&B::Vertical>("Vertical", false),
        Bool<&C::Visible, &C::SetVisible>("Visible", true),
        Float<&C::Width, &C::SetWidth>("Width"),
        Str<&B::OnAfterCalcHeight>("OnAfterCalcHeight"),
        Str<&B::OnAfterPrint>("OnAfterPrint"),
        Str<&B::OnBeforePrint>("OnBeforePrint"),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxBand", &TfrxReportComponent::StaticClassInfo(), props);
    return info;
}

TfrxBand::~TfrxBand() {
    // Detaches from its own child first, so that child's FParentBands no longer lists this band.
    SetChild(nullptr);
    // Writes FChild directly instead of calling SetChild, because SetChild would erase from the
    // very list this loop walks.
    for (TfrxBand* parent : FParentBands) parent->FChild = nullptr;
}

void TfrxBand::SetChild(TfrxChild* value) {
    // Walks the chain from the new child. For example, after C1.SetChild(C2), a call to
    // C2.SetChild(C1) finds C2 as C1's child and throws before any link changes.
    for (const TfrxBand* band = value; band; band = band->FChild)
        if (band == this) throw std::invalid_argument("Circular child reference is not allowed");
    if (FChild) std::erase(static_cast<TfrxBand*>(FChild)->FParentBands, this);
    FChild = value;
    if (FChild) static_cast<TfrxBand*>(FChild)->FParentBands.push_back(this);
}

}  // namespace frx
