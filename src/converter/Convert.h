#pragma once
// Converting one FR2 report stream into an FR3 report.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Clock.h"

namespace frx {

class ConvertLog;
class GlobalComponents;
class TfrxReport;

struct ConvertOptions {
    // Code pages of the templates' 8-bit text.
    int AnsiCodePage = 1252;
    int OemCodePage = 850;
    // Where the report's creation date comes from when the stream carries none.
    TClock Clock;
    // Used for pages whose stored margins are all 0, in millimetres; the same on
    // every machine unless set.
    struct Margins {
        double Left = 0, Top = 0, Right = 0, Bottom = 0;
    } PrinterMargins;
    // Receives one entry per record; none by default.
    ConvertLog* Log = nullptr;
    // The application whose components FR2 expressions name; none by default.
    const GlobalComponents* Globals = nullptr;
    // Keeps what a damaged stream holds instead of failing: a stream cut short
    // inside a record, or one without pages, gives the report read so far and
    // the damage in ConvertOutcome.
    bool Salvage = false;
};

struct ConvertOutcome {
    // What a salvaging conversion passed over; empty for a sound stream.
    std::vector<std::string> Damage;
};

// Options whose code pages follow the user's locale.
ConvertOptions DefaultConvertOptions();

// Clears `report` and fills it from the FR2 stream `data` (starting at the
// version byte). Record errors are recovered from; anything else throws, and so
// does a stream cut short inside a record or without pages unless salvaging.
ConvertOutcome ConvertFR2Report(TfrxReport& report, std::span<const std::uint8_t> data, const ConvertOptions& options);
// The same for a stream handed over: its bytes are freed once the records are
// read, before the passes, so a large template is not held beside its report.
ConvertOutcome ConvertFR2Report(TfrxReport& report, std::vector<std::uint8_t>&& data, const ConvertOptions& options);

}  // namespace frx
