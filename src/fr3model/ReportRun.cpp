// The report's run-time look-ups: values of names, the script's value
// function and the expression evaluator.
#include <algorithm>

#include "fr3model/DataSet.h"
#include "fr3model/DatasetAndField.h"
#include "fr3model/FR2Events.h"
#include "fr3model/Report.h"
#include "platform/TextUtil.h"
#include "platform/Evaluator.h"

namespace frx {

namespace {

// Variables whose values name each other end here instead of exhausting the stack.
constexpr int kMaxNesting = 64;

}  // namespace

// Maps only A to Z down to lower case before a bytewise lexicographic comparison. For example,
// Total and TOTAL compare equal, so they are one key in the script's variable map, and abc is less
// than ABD.
bool LessTextAscii::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) < lower(y);
    });
}

// The registry is emptied before the hook runs, so each call starts with only the functions
// registered during that call.
void TfrxReport::PrepareScript() {
    Script.Functions.Clear();
    Script.Grammar = FindScriptGrammar(ScriptLanguage);
    if (const auto events = frxFR2Events(); events && events->OnPrepareScript) events->OnPrepareScript(*this);
}

// The order is: hook, report variables, data set fields, then script variables. The first source
// that answers wins.
std::optional<TValue> TfrxReport::LookUpValue(std::string_view name) {
    const auto events = frxFR2Events();
    if (events && events->OnGetValue) {
        TValue value;
        events->OnGetValue(name, value);
        // An empty value means the hook did not answer.
        if (!value.IsEmpty()) return value;
    }
    if (const int index = Variables.IndexOf(name); index >= 0) {
        const TValue value = RunTimeValue(Variables[static_cast<std::size_t>(index)].Value);
        // A text value goes through Calc, which calls back into this look-up. If A's text refers
        // to B and B's to A, the calls recurse until Evaluate throws past depth 64.
        return value.IsText() ? Calc(value.ToText()) : value;
    }
    // Both a data set and a non-empty field name are needed; otherwise the look-up falls through.
    if (const DatasetAndField found = GetDatasetAndField(*this, name); found.DataSet && !found.Field.empty())
        return found.DataSet->Value(found.Field);
    // A hook that answers the script's unknown names reaches its variables itself.
    if (!(events && events->OnGetScriptValue))
        if (const auto it = Script.Variables.find(name); it != Script.Variables.end()) return it->second;
    return std::nullopt;
}

TValue TfrxReport::ScriptGet(std::string_view name) {
    if (auto value = LookUpValue(name)) return *value;
    // The hook gets a one-element vector holding the name.
    if (const auto events = frxFR2Events(); events && events->OnGetScriptValue) {
        std::vector<TValue> params{TValue(std::string(name))};
        return events->OnGetScriptValue(params);
    }
    throw EEvaluationError("Unknown variable \"" + std::string(name) + "\"");
}

TValue TfrxReport::Calc(std::string_view expression) {
    return Evaluate(expression, [this](std::string_view name) { return LookUpValue(name); });
}

// The script's variables come first, then its registered functions called with no arguments, so a
// script name hides a report variable of the same name.
TValue TfrxReport::CalcInScript(std::string_view expression) {
    return Evaluate(expression, [this](std::string_view name) -> std::optional<TValue> {
        if (const auto it = Script.Variables.find(name); it != Script.Variables.end()) return it->second;
        if (const ScriptFunctionEntry* function = Script.Functions.Find(name)) return function->Call(name, {});
        return LookUpValue(name);
    });
}

// The guard counts depth on entry and undoes it on every exit, exceptions included. The 65th
// nested call throws before any evaluation, and each call builds a new evaluator with the script's
// grammar.
TValue TfrxReport::Evaluate(std::string_view expression, NameLookup lookup) {
    struct Nesting {
        explicit Nesting(int& depth) : Depth(++depth) {}
        ~Nesting() { --Depth; }
        int& Depth;
    } nesting(FEvaluationDepth);
    if (nesting.Depth > kMaxNesting)
        throw EEvaluationError("Expressions nested too deeply at \"" + std::string(expression) + "\"");
    return SimpleEvaluator(std::move(lookup), Script.Grammar).Evaluate(expression);
}

}  // namespace frx
