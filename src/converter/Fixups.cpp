/*
 * Records references between report objects while reading and resolves them by name once every
 * object exists, so ApplyFixups must run after all objects are read.
 */
#include "converter/ConvertState.h"

#include "fr3model/Report.h"

namespace frx {

void AddFixup(TfrxReaderState& state, TfrxComponent& obj, std::string_view propName, std::string value) {
    const PropInfo* prop = FindProp(obj, propName);
    if (!prop || prop->Kind != PropKind::Class || !prop->Set) return;
    state.FFixups.push_back({&obj, prop, std::move(value)});
}

void ApplyFixups(TfrxConvertState& state) {
    for (const TfrxFixupItem& item : state.Fixups())
        if (TfrxComponent* target = state.Report.FindObject(item.Value)) item.Prop->Set(*item.Obj, PropValue(target));
    ClearFixups(state);
}

void ClearFixups(TfrxConvertState& state) { state.Fixups().clear(); }

}  // namespace frx
