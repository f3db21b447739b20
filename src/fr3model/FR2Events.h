#pragma once
// The hook through which a host gives every report of the process FR2 support:
// loading an FR2 stream, FR2 names while a report runs, and the script's
// names that nothing else resolves. The model only consults the hooks; the
// converter, which the model cannot call, fills them.
//
// Thread rules: the hooks are installed once, at start-up, before any report
// is loaded or run, and removed at the end, after the last one. Consulting is
// safe from any thread: each consultation works on a snapshot, so removing the
// hooks never pulls a handler away from under a running call.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Value.h"

namespace frx {

class TfrxReport;

// In: the name; in/out: the value. A value left empty lets the look-up go on.
using TfrxGetValueEvent = std::function<void(std::string_view varName, TValue& value)>;
using TNotifyEvent = std::function<void(TfrxReport& sender)>;
// The stream's bytes from its position, and the ANSI code page of 8-bit text
// that the loading was given (0: none given, the hook's own applies); true
// when the hook loaded the report.
using TfrxLoadEvent =
    std::function<bool(TfrxReport& sender, std::span<const std::uint8_t> stream, int ansiCodePage)>;
// Element 0 of the parameters is the name.
using TfrxGetScriptValueEvent = std::function<TValue(std::vector<TValue>& params)>;

struct TfrxFR2Events {
    // First step of a report's value look-up for a name.
    TfrxGetValueEvent OnGetValue;
    // While a report prepares its script, before the script is compiled.
    TNotifyEvent OnPrepareScript;
    // When a report loads from a stream, before its own reading.
    TfrxLoadEvent OnLoad;
    // For a name that the script's value function resolves in no other way.
    TfrxGetScriptValueEvent OnGetScriptValue;
    // File pattern of the loadable foreign files.
    std::string Filter;
    // When a report is destroyed, so that a handler that keeps a report never
    // uses it afterwards.
    std::function<void(const TfrxReport& report)> OnDestroyReport;
};

// Installs `events` for the whole process. Throws std::logic_error when hooks
// are installed already: a second installation would silently replace the
// first one's handlers.
void frxInstallFR2Events(TfrxFR2Events events);
// Removes the installed hooks, if any.
void frxRemoveFR2Events();
// The installed hooks, or none.
std::shared_ptr<const TfrxFR2Events> frxFR2Events();

// The report's loading offers the stream here first, before its own reading.
// True when an installed OnLoad hook has loaded the report.
bool frxLoadThroughFR2Events(TfrxReport& report, std::span<const std::uint8_t> stream, int ansiCodePage = 0);

// A report tells the hooks that it is being destroyed.
void frxReportDestroyed(const TfrxReport& report);

// The file patterns of the open dialog's one report type: "*.fr3", and the
// hooks' Filter after it when a loading hook is installed.
std::vector<std::string> frxReportFilePatterns();
// "Report (*.fr3 *.frf)": the caption of that file type, patterns separated by
// blanks as file dialogs read them.
std::string frxReportFileTypeCaption();

}  // namespace frx
