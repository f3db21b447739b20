/*
 * Maps references to fields of the application's data set components onto the FR3 data sets that
 * wrap those components. ResolveComponentField splits a name into a component and a field,
 * FindDBDatasetFor finds the component's wrapper, and the result is written in the form
 * UserName."Field".
 */
#include "converter/FieldReference.h"

#include "converter/ComponentField.h"
#include "fr3model/DBDataSet.h"
#include "platform/TextUtil.h"

namespace frx {

TfrxDBDataset* FindDBDatasetFor(const GlobalComponents& globals, const TfrxComponent* dataSet) {
    if (!dataSet) return nullptr;
    for (TfrxDataSet* candidate : globals.DataSets()) {
        // Null, disabled and unnamed candidates are skipped; the first enabled, named wrapper of
        // the component wins.
        if (!candidate || !candidate->Enabled || candidate->UserName().empty()) continue;
        auto* wrapper = frxCast<TfrxDBDataset>(candidate);
        if (wrapper && wrapper->DataSet() == dataSet) return wrapper;
    }
    return nullptr;
}

std::string ConvertFieldReference(const NameScope& scope, std::string_view name) {
    constexpr std::string_view kDialogPrefix = "DialogForm.";
    // The prefix is ASCII, so dropping its bytes never splits a character.
    if (name.size() >= kDialogPrefix.size() && SameTextAscii(name.substr(0, kDialogPrefix.size()), kDialogPrefix))
        name.remove_prefix(kDialogPrefix.size());

    TfrxComponent* component = nullptr;
    const std::string field = ResolveComponentField(scope, name, component);
    // Example: "DialogForm.Table1.Amount" loses its prefix and resolves to Table1 and Amount; with
    // a wrapper named Orders it becomes Orders."Amount".
    if (component && !field.empty()) {
        if (const TfrxDBDataset* wrapper = FindDBDatasetFor(scope.Globals, component))
            return wrapper->UserName() + ".\"" + field + "\"";
    }
    // Without a component, a field or a wrapper, the name comes back as written but without any
    // "DialogForm." prefix, which was dropped above.
    return std::string(name);
}

}  // namespace frx
