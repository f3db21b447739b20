#include "fr3model/References.h"

#include "fr3model/Report.h"

namespace frx {

namespace {

void ClearIn(TfrxPersistent& obj, const TfrxPersistent* target) {
    for (const PropInfo* prop : obj.GetClassInfo().Props()) {
        if (prop->Kind != PropKind::Class) continue;
        TfrxPersistent* value = prop->Get(obj).AsObject();
        if (!value) continue;
        if (prop->Role == ClassRole::Nested)
            ClearIn(*value, target);
        else if (value == target && prop->Set)
            prop->Set(obj, PropValue(static_cast<TfrxPersistent*>(nullptr)));
    }
}

}  // namespace

void frxClearReferencesTo(TfrxComponent& root, const TfrxComponent& target) {
    const TfrxPersistent* t = &target;
    ClearIn(root, t);
    for (TfrxComponent* c : root.AllObjects())
        if (c != &target) ClearIn(*c, t);
    // The target may be half destroyed already: compared by address only.
    if (auto* report = frxCast<TfrxReport>(&root)) report->DataSets.Remove(&target);
}

}  // namespace frx
