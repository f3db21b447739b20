/*
 * Rewrites data-related text of a converted report into FR3 form. ConvertVariableValues turns each
 * variable's value into an FR3 field reference through the report's name scope. BindDataFields
 * walks every object of the report and, for views whose DataField starts with "[", resolves the
 * inner text to a data set and field, either directly or through a variable of that name, and
 * binds the view to both. A reference that resolves to nothing leaves the view's text unchanged
 * and adds a note to the conversion log.
 */
#include "converter/ConvertState.h"
#include "converter/FieldReference.h"
#include "converter/Passes.h"
#include "fr3model/DatasetAndField.h"
#include "fr3model/Report.h"
#include "fr3model/View.h"

namespace frx {

namespace {

// The text between the first and the last character, which may be multi-byte.
std::string_view WithoutBrackets(std::string_view text) {
    // Empty input comes back unchanged. For "[A]" the first byte is dropped, then any trailing
    // continuation bytes (10xxxxxx), then the lead byte of the last character, leaving "A"; a
    // multi-byte closing character is therefore removed whole.
    if (text.empty()) return text;
    text.remove_prefix(1);
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.remove_suffix(1);
    if (!text.empty()) text.remove_suffix(1);
    return text;
}

}  // namespace

// Each value is read as text and replaced by the converted reference; a value that names no
// wrapped field comes back as written, without any "DialogForm." prefix.
void ConvertVariableValues(TfrxConvertState& state) {
    const NameScope scope = NameScopeOf(state);
    for (auto& variable : state.Report.Variables)
        variable->Value = TVariant(ConvertFieldReference(scope, variable->Value.ToText()));
}

void BindDataFields(TfrxConvertState& state) {
    const NameScope scope = NameScopeOf(state);
    TfrxReport& report = state.Report;
    for (TfrxComponent* object : report.AllObjects()) {
        auto* view = frxCast<TfrxView>(object);
        if (!view || !view->DataField.starts_with('[')) continue;
        const std::string_view inner = WithoutBrackets(view->DataField);
        // FR2 lets a data field name a variable that holds the reference.
        const int variable = report.Variables.IndexOf(inner);
        // A variable's value is used as it stands, without ConvertFieldReference; it is in FR3
        // form only if ConvertVariableValues has already rewritten it.
        const std::string reference = variable >= 0
                                          ? report.Variables[static_cast<std::size_t>(variable)].Value.ToText()
                                          : ConvertFieldReference(scope, inner);
        DatasetAndField target = GetDatasetAndField(report, reference);
        // Both a data set and a non-empty field name are required; otherwise the view keeps its
        // bracketed DataField and still shows the FR2 text.
        if (target.DataSet && !target.Field.empty()) {
            view->SetDataSet(target.DataSet);
            view->DataField = std::move(target.Field);
        } else {
            LogNote(state, view->Name() + ": data field " + view->DataField + " names no field of the report's data "
                                          "sets and is left as it is");
        }
    }
}

}  // namespace frx
