#include "converter/FR2Compatibility.h"

#include "converter/RecoveredErrors.h"
#include "fr3model/FR2Events.h"
#include "fr3model/Report.h"
#include "platform/LocaleCodePages.h"
#include "platform/ScriptGrammar.h"

namespace frx {

namespace {

// FR2 streams start with their version byte (21 to 25); FR3 documents with "<".
constexpr std::uint8_t kFirstNonFR2Byte = 30;
constexpr std::string_view kScriptLanguage = "PascalScript";

// FR2 expressions inside script code: sets between backquotes, so that a text
// in square brackets can be an FR2 expression, and undeclared variables.
ScriptGrammar FR2CompatibleGrammar() {
    ScriptGrammar grammar = BuiltInGrammar(kScriptLanguage);
    grammar.SetOpen = '`';
    grammar.SetClose = '`';
    grammar.BracketedTextIsExpression = true;
    grammar.VariableDeclaration = 0;
    return grammar;
}

}  // namespace

bool TfrxFR2EventsNew::LoadFR2Report(TfrxReport& report, std::span<const std::uint8_t> stream, int ansiCodePage) {
    if (stream.empty() || stream.front() >= kFirstNonFR2Byte) return false;
    FReport = &report;
    ConvertOptions options = FOptions;
    if (ansiCodePage > 0) {
        options.AnsiCodePage = ansiCodePage;
        options.OemCodePage = OemCodePageFor(ansiCodePage);
    }
    RecoveredErrors recovered(FOptions.Log);
    options.Log = &recovered;
    ConvertFR2Report(report, stream, options);
    report.Errors.insert(report.Errors.end(), recovered.Lines.begin(), recovered.Lines.end());
    return true;
}

void TfrxFR2EventsNew::ForgetReport(const TfrxReport& report) {
    TfrxReport* expected = const_cast<TfrxReport*>(&report);
    FReport.compare_exchange_strong(expected, nullptr);
}

void InitFR2Compatibility(ConvertOptions options) {
    // The hooks share the handler object, so it lives while any of them is in use.
    auto handler = std::make_shared<TfrxFR2EventsNew>(std::move(options));
    TfrxFR2Events events;
    events.OnGetValue = [handler](std::string_view name, TValue& value) { handler->GetFR2Value(name, value); };
    events.OnPrepareScript = [handler](TfrxReport& sender) { handler->PrepareFR2Script(sender); };
    events.OnLoad = [handler](TfrxReport& report, std::span<const std::uint8_t> stream, int ansiCodePage) {
        return handler->LoadFR2Report(report, stream, ansiCodePage);
    };
    events.OnGetScriptValue = [handler](std::vector<TValue>& params) { return handler->GetFR2ScriptValue(params); };
    events.OnDestroyReport = [handler](const TfrxReport& report) { handler->ForgetReport(report); };
    events.Filter = "*.frf";
    frxInstallFR2Events(std::move(events));
    RegisterScriptGrammar(FR2CompatibleGrammar());
}

void DoneFR2Compatibility() {
    frxRemoveFR2Events();
    RestoreBuiltInGrammar(kScriptLanguage);
}

}  // namespace frx
