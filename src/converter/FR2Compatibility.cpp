#include "converter/FR2Compatibility.h"

#include <memory>

#include "fr3model/FR2Events.h"

namespace frx {

namespace {

// FR2 streams start with their version byte (21 to 25); FR3 documents with "<".
constexpr std::uint8_t kFirstNonFR2Byte = 30;

}  // namespace

bool TfrxFR2EventsNew::LoadFR2Report(TfrxReport& report, std::span<const std::uint8_t> stream) {
    if (stream.empty() || stream.front() >= kFirstNonFR2Byte) return false;
    FReport = &report;
    ConvertFR2Report(report, stream, FOptions);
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
    events.OnLoad = [handler](TfrxReport& report, std::span<const std::uint8_t> stream) {
        return handler->LoadFR2Report(report, stream);
    };
    events.OnDestroyReport = [handler](const TfrxReport& report) { handler->ForgetReport(report); };
    events.Filter = "*.frf";
    frxInstallFR2Events(std::move(events));
}

void DoneFR2Compatibility() { frxRemoveFR2Events(); }

}  // namespace frx
