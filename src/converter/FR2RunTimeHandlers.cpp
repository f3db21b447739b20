// The handlers that let FR2 names and script constructs work while a converted
// report runs.
#include <string>

#include "converter/ComponentField.h"
#include "converter/FR2Compatibility.h"
#include "fr3model/DataSet.h"
#include "fr3model/DatasetAndField.h"
#include "fr3model/Report.h"
#include "platform/TextUtil.h"
#include "fr3model/DataAccess.h"
#include "platform/RecordSet.h"

namespace frx {

namespace {

constexpr std::string_view kDialogFormPrefix = "DialogForm.";

// Only ASCII letters and the underscore count; bytes of multi-byte characters are never letters,
// so names containing them are not identifiers.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

// Only such names can be script functions: categories (a leading blank) and
// names with dots or blanks are left out.
bool IsIdentifier(std::string_view name) {
    // Example: "Total_1" passes, while " Totals" (a category), "Sum.Net" and "1st" do not.
    if (name.empty() || !IsLetter(name.front())) return false;
    for (char c : name)
        if (!IsLetter(c) && !(c >= '0' && c <= '9')) return false;
    return true;
}

// What a null of a data set field becomes under ConvertNulls; date-times stay null.
TValue EmptyValueOf(TfrxFieldType type) {
    // Numbers become 0, strings become empty text and Booleans become false; date-times fall
    // through to null.
    switch (type) {
        case TfrxFieldType::fftNumeric:
            return TValue(0);
        case TfrxFieldType::fftString:
            return TValue("");
        case TfrxFieldType::fftBoolean:
            return TValue(false);
        case TfrxFieldType::fftDateTime:
            break;
    }
    return TNull{};
}

}  // namespace

TValue GetFieldValue(const TField& field) {
    // A closed data set is opened first, so this call can change the data set's state.
    if (!field.DataSet().Active()) field.DataSet().Open();
    TValue value;
    // Fields with a text handler, and large integers, yield their display text instead of their
    // raw value.
    if (field.OnGetText || field.DataType() == TFieldType::ftLargeint)
        value = TValue(field.DisplayText());
    else
        value = field.Value();
    if (!value.IsNull()) return value;
    switch (field.DataType()) {
        case TFieldType::ftString:
        case TFieldType::ftWideString:
            return TValue("");
        case TFieldType::ftBoolean:
            return TValue(false);
        default:
            return TValue(0);
    }
}

void TfrxFR2EventsNew::GetFR2Value(std::string_view name, TValue& value) {
    TfrxReport* report = CurrentReport();
    // The name matches in any letter case. Without a current report the value stays untouched, and
    // in both cases no further look-up is tried.
    if (SameTextAscii(name, "COLUMN#")) {
        if (report) value = TValue(report->Engine.CurColumn);
        return;
    }
    std::string_view s = name;
    // The prefix matches only in this exact case. When the rest names a field of the report's data
    // sets, that field's value is the answer; otherwise the look-up below continues with the
    // prefix already removed.
    if (s.starts_with(kDialogFormPrefix)) {
        s.remove_prefix(kDialogFormPrefix.size());
        if (report) {
            const DatasetAndField found = GetDatasetAndField(*report, s);
            if (found.DataSet && !found.Field.empty()) {
                value = found.DataSet->Value(found.Field);
                // Under ConvertNulls a null is replaced by the empty value of the field's type.
                if (report->EngineOptions.ConvertNulls && value.IsNull())
                    value = EmptyValueOf(found.DataSet->FieldType(found.Field));
                return;
            }
        }
    }
    const GlobalComponents& globals = GlobalsOf(FOptions);
    // Without a current report, only the application's global components are searched.
    const NameScope scope = report ? ReportNameScope(*report, globals) : NameScope{globals, nullptr};
    TfrxComponent* component = nullptr;
    const std::string fieldName = ResolveComponentField(scope, s, component);
    const auto* dataSet = frxCast<TDataAccessDataSet>(component);
    // The value stays as it was when the name is no application data set field, when the data set
    // has no records, or when the field does not exist.
    if (!dataSet || fieldName.empty() || !dataSet->Records) return;
    if (const TField* field = dataSet->Records->FindField(fieldName)) value = GetFieldValue(*field);
}

void TfrxFR2EventsNew::PrepareFR2Script(TfrxReport& sender) {
    // This is set before any function is registered, so the variable functions answer for this
    // report.
    FReport = &sender;
    // The functions find the handler through a weak link: a report may keep its
    // prepared script after the handlers are removed.
    const std::weak_ptr<TfrxFR2EventsNew> self = weak_from_this();
    const ScriptFunction call = [self](std::string_view name, std::span<const TValue>) {
        const auto handler = self.lock();
        return handler ? handler->GetFR2Variable(name) : TValue();
    };
    // Only identifier names get functions; each call passes the function's own name to
    // GetFR2Variable.
    for (const auto& variable : sender.Variables)
        if (IsIdentifier(variable->Name))
            sender.Script.Functions.AddMethod("function " + variable->Name + ": Variant", call);
}

TValue TfrxFR2EventsNew::GetFR2Variable(std::string_view name) {
    TfrxReport* report = CurrentReport();
    if (!report) return {};
    const int index = report->Variables.IndexOf(name);
    if (index < 0) return {};
    const TValue value = RunTimeValue(report->Variables[static_cast<std::size_t>(index)].Value);
    if (!value.IsText()) return value;
    const std::string text = value.ToText();
    // A text of several lines is returned unchanged; a single-line text such as "2 + 3" is
    // evaluated by the report.
    if (text.find("\r\n") != std::string::npos) return value;
    return report->Calc(text);
}

TValue TfrxFR2EventsNew::GetFR2ScriptValue(std::vector<TValue>& params) {
    TfrxReport* report = CurrentReport();
    if (!report || params.empty()) return {};
    // Only element 0 is used; it is wrapped in backquotes and evaluated inside the running script.
    // An empty list or no current report gives an empty value.
    return report->CalcInScript("`" + params[0].ToText() + "`");
}

}  // namespace frx
