/*
 * Saves a report or a single component as an ".fr3" document onto a string, stream, sink or file.
 * Every report save goes through SaveReportToSink, whose SavingScope scrambles the password and
 * hides the preview while the document is written and restores both afterwards. The shared Save
 * writes the header and the element tree through a serializer, then flushes the sink. Component
 * saves skip the scope and collect no replacements.
 */
#include "fr3xml/ReportSaving.h"

#include "fr3model/Report.h"
#include "fr3xml/ReportPassword.h"
#include "fr3xml/Serializer.h"
#include "fr3xml/XmlWriter.h"
#include "platform/AtomicFile.h"

namespace frx {

namespace {

// Holds the scrambled password and no preview for the time of a save.
class SavingScope {
public:
    // The plain password and the preview pointer are copied first so the destructor can put them
    // back; an empty password is left unscrambled.
    explicit SavingScope(TfrxReport& report)
        : FReport(report), FPassword(report.ReportOptions.Password), FPreview(report.Preview) {
        if (!FPassword.empty()) report.ReportOptions.Password = frxScramblePassword(FPassword);
        report.Preview = nullptr;
    }
    // Runs on normal return and during stack unwinding, so the report gets its plain password and
    // preview back even when writing throws.
    ~SavingScope() {
        FReport.ReportOptions.Password = FPassword;
        FReport.Preview = FPreview;
    }
    SavingScope(const SavingScope&) = delete;
    SavingScope& operator=(const SavingScope&) = delete;

private:
    TfrxReport& FReport;
    std::string FPassword;
    TfrxComponent* FPreview;
};

// The whole document, element by element, onto the sink, then flushed.
void Save(const TfrxComponent& component, bool saveChildren, bool saveDefaultValues,
          std::vector<std::string>* replacements, ByteSink& sink) {
    // The true argument is the writer's autoIndent flag.
    TfrxXMLWriter writer(sink, true);
    writer.WriteHeader();
    TfrxXMLSerializer serializer(component.Report());
    serializer.SerializeDefaultValues = saveDefaultValues;
    serializer.Replacements = replacements;
    serializer.WriteRootComponent(component, saveChildren, writer);
    sink.Flush();
}

}  // namespace

std::string SaveComponentToString(const TfrxComponent& component, bool saveChildren, bool saveDefaultValues) {
    std::string out;
    StringSink sink(out);
    Save(component, saveChildren, saveDefaultValues, nullptr, sink);
    return out;
}

void SaveReportToSink(TfrxReport& report, ByteSink& sink, std::vector<std::string>* replacements) {
    SavingScope scope(report);
    // A report is always saved with its children and without default values.
    Save(report, true, false, replacements, sink);
}

std::string SaveReportToString(TfrxReport& report, std::vector<std::string>* replacements) {
    std::string out;
    StringSink sink(out);
    SaveReportToSink(report, sink, replacements);
    return out;
}

void SaveReportToStream(TfrxReport& report, std::ostream& stream) {
    StreamSink sink(stream);
    SaveReportToSink(report, sink);
}

void SaveReportToFile(TfrxReport& report, const std::filesystem::path& fileName,
                      std::vector<std::string>* replacements) {
    WriteFileAtomically(fileName, [&](ByteSink& sink) { SaveReportToSink(report, sink, replacements); });
}

}  // namespace frx
