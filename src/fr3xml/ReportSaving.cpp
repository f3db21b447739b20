#include "fr3xml/ReportSaving.h"

#include "fr3model/Report.h"
#include "fr3xml/ReportPassword.h"
#include "fr3xml/Serializer.h"
#include "fr3xml/XmlDocument.h"
#include "platform/AtomicFile.h"

namespace frx {

namespace {

// Holds the scrambled password and no preview for the time of a save.
class SavingScope {
public:
    explicit SavingScope(TfrxReport& report)
        : FReport(report), FPassword(report.ReportOptions.Password), FPreview(report.Preview) {
        if (!FPassword.empty()) report.ReportOptions.Password = frxScramblePassword(FPassword);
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
