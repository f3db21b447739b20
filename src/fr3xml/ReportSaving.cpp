#include "fr3xml/ReportSaving.h"

#include <sstream>

#include "fr3model/Report.h"
#include "fr3xml/Serializer.h"
#include "fr3xml/XmlWriter.h"
#include "platform/AtomicFile.h"
#include "platform/TextUtil.h"

namespace frx {

namespace {

// The password travels shifted by this many UTF-16 units, as there is no cipher;
// the loader shifts it back.
constexpr char16_t kPasswordShift = 10;

std::string ScramblePassword(const std::string& password) {
    std::u16string units = Utf8ToUtf16(password);
    for (char16_t& u : units) u = static_cast<char16_t>(u + kPasswordShift);
    return Utf16ToUtf8(units);
}

// Holds the scrambled password and no preview for the time of a save.
class SavingScope {
public:
    explicit SavingScope(TfrxReport& report)
        : FReport(report), FPassword(report.ReportOptions.Password), FPreview(report.Preview) {
        if (!FPassword.empty()) report.ReportOptions.Password = ScramblePassword(FPassword);
        report.Preview = nullptr;
    }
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

// Elements go to the stream as they are made; no tree of the whole document is built.
void SaveComponentToStream(const TfrxComponent& component, bool saveChildren, bool saveDefaultValues,
                           std::ostream& stream) {
    TfrxXMLWriter writer(stream);
    writer.AutoIndent = true;
    writer.WriteHeader();
    TfrxXMLSerializer serializer(component.Report());
    serializer.SerializeDefaultValues = saveDefaultValues;
    serializer.WriteRootComponent(component, saveChildren, writer);
    writer.Flush();
}

}  // namespace

std::string SaveComponentToString(const TfrxComponent& component, bool saveChildren, bool saveDefaultValues) {
    std::ostringstream stream;
    SaveComponentToStream(component, saveChildren, saveDefaultValues, stream);
    return std::move(stream).str();
}

std::string SaveReportToString(TfrxReport& report) {
    SavingScope scope(report);
    return SaveComponentToString(report, true, false);
}

void SaveReportToStream(TfrxReport& report, std::ostream& stream) {
    SavingScope scope(report);
    SaveComponentToStream(report, true, false, stream);
}

void SaveReportToFile(TfrxReport& report, const std::filesystem::path& fileName) {
    WriteFileAtomically(fileName, [&report](std::ostream& stream) { SaveReportToStream(report, stream); });
}

}  // namespace frx
