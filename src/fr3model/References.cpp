#include "fr3model/References.h"

#include "fr3model/Report.h"

namespace frx {

namespace {

void ClearIn(TfrxPersistent& obj, const TfrxPersistent* target) {
    for (const PropInfo* prop : obj.GetClassInfo().Props()) {
        if (prop->Kind != PropKind::Class) continue;
        // Only nested objects that are written are visited: reading one that is
        // not may create it (a memo's first highlight or display format).
        if (prop->Role == ClassRole::Nested && !prop->Stored.Holds(obj)) continue;
        TfrxPersistent* value = prop->Get(obj).AsObject();
        if (!value) continue;
        if (prop->Role == ClassRole::Nested)
            ClearIn(*value, target);
        else if (value == target && prop->Set)
            prop->Set(obj, PropValue(static_cast<TfrxPersistent*>(nullptr)));
    }
    if (auto* component = frxCast<TfrxComponent>(&obj))
        for (TfrxPersistent* holder : component->ReferenceHolders()) ClearIn(*holder, target);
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

void frxClearReferencesToDestroyed(const TfrxComponent& target) {
    TfrxComponent* report = target.Report();
    if (report) frxClearReferencesTo(*report, target);
}

}  // namespace frx
