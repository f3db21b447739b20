#include "cli/DumpCommand.h"

#include "cli/CommandOptions.h"
#include "cli/RecordLogText.h"
#include "converter/Convert.h"
#include "converter/ConvertLog.h"
#include "converter/PassLog.h"
#include "fr3model/Report.h"

namespace frx {

namespace {

// Prints each record as soon as it is read, so a conversion that ends early
// still shows everything before the point where it stopped.
class PrintingLog : public ConvertLog {
public:
    explicit PrintingLog(std::ostream& out) : FOut(out) {}
    void Record(const RecordLogEntry& entry) override {
        PrintRecord(FOut, entry);
        // The passes' notes follow the records; they are not one.
        if (entry.Type == kPassesLogType) return;
        ++FRecords;
        if (entry.Result == RecordLogEntry::Outcome::Error) ++FErrors;
        if (entry.Result == RecordLogEntry::Outcome::Skipped) ++FSkipped;
    }
    std::size_t Records() const { return FRecords; }
    std::size_t Errors() const { return FErrors; }
    std::size_t Skipped() const { return FSkipped; }

private:
    std::ostream& FOut;
    std::size_t FRecords = 0, FErrors = 0, FSkipped = 0;
};

}  // namespace

int RunDumpCommand(const ParsedCommandLine& command, std::ostream& out, std::ostream& err) {
    const std::filesystem::path& source = command.Paths.front();
    ConvertOptions options = CommandLineConvertOptions(command, err);
    PrintingLog log(out);
    options.Log = &log;
    options.Salvage = command.Salvage;
    ConvertOutcome converted;
    try {
        const std::vector<std::uint8_t> data = ReadSourceFile(source);
        TfrxReport report(nullptr, options.Clock);
        converted = ConvertFR2Report(report, data, options);
    } catch (const std::exception& e) {
        out << "conversion ended: " << e.what() << '\n';
        return 1;
    }
    for (const std::string& damage : converted.Damage) out << "damage: " << damage << '\n';
    out << log.Records() << " records, " << log.Skipped() << " skipped, " << log.Errors() << " with errors\n";
    return converted.Damage.empty() ? 0 : 3;
}

}  // namespace frx
