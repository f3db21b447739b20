#include "fr3xml/ReportSaving.h"

#include "fr3model/Report.h"
#include "fr3xml/Serializer.h"
#include "fr3xml/XmlDocument.h"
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

}  // namespace

namespace {

std::string SaveToString(const TfrxComponent& component, bool saveChildren, bool saveDefaultValues,
                         std::vector<std::string>* replacements) {
    TfrxXMLDocument doc;
    doc.AutoIndent = true;
    TfrxXMLSerializer serializer(component.Report());
    serializer.SerializeDefaultValues = saveDefaultValues;
    serializer.Replacements = replacements;
    serializer.WriteRootComponent(component, saveChildren, doc.Root());
    return doc.SaveToString();
}

}  // namespace

std::string SaveComponentToString(const TfrxComponent& component, bool saveChildren, bool saveDefaultValues) {
    return SaveToString(component, saveChildren, saveDefaultValues, nullptr);
}

std::string SaveReportToString(TfrxReport& report, std::vector<std::string>* replacements) {
    SavingScope scope(report);
    return SaveToString(report, true, false, replacements);
}

void SaveReportToStream(TfrxReport& report, std::ostream& stream) { stream << SaveReportToString(report); }

void SaveReportToFile(TfrxReport& report, const std::filesystem::path& fileName,
                      std::vector<std::string>* replacements) {
    WriteFileAtomically(fileName, SaveReportToString(report, replacements));
}

}  // namespace frx
