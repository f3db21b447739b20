/*
 * Loads a report from a file, a stream or bytes. The bytes are first offered to
 * frxLoadThroughFR2Events; otherwise they are parsed as XML, the report is cleared, and
 * ComponentReader walks the tree. Each child element naming a class with a creator becomes a new
 * child component, and other elements go to the attribute reader's nested-row routing. References
 * are resolved against the report only after the whole tree exists. Every problem becomes a line
 * in report.Errors, only an exception makes loading return false, and a data page is ensured
 * either way.
 */
#include "fr3xml/ReportLoading.h"

#include <fstream>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>

#include "fr3model/ClassRegistry.h"
#include "fr3model/DataPageRule.h"
#include "fr3model/FR2Events.h"
#include "fr3model/Report.h"
#include "fr3xml/AttributeReader.h"
#include "fr3xml/ReportPassword.h"
#include "fr3xml/XmlReader.h"
#include "platform/TextUtil.h"

namespace frx {

namespace {

class ComponentReader {
public:
    ComponentReader(TfrxReport& report, int ansiCodePage) : FReport(report) {
        // Deferral lets a reference name a component that appears later in the document.
        FReader.DeferReferences = true;
        FReader.ReadPropData = true;
        FReader.RestoreFinalLineBreak = true;
        FReader.AnsiCodePage = ansiCodePage;
    }

    void ReadTree(const TfrxXMLItem& root) {
        // A wrong root name is reported, but its contents are still read into the report.
        if (!SameTextAscii(root.Name, FReport.ClassName()))
            FReader.AddProblem(root.Name, std::string(), "root element is not a report");
        ReadComponent(FReport, root);
        // The report's name index: first in document order, ignoring ASCII case.
        FReader.ResolveReferences([this](std::string_view name) { return FReport.FindObject(name); });
    }

    const std::vector<AttributeProblem>& Problems() const { return FReader.Problems(); }

private:
    // Deeper than any template nests; the reading and the saving recurse per level.
    static constexpr int kMaxDepth = 200;

    void ReadComponent(TfrxComponent& c, const TfrxXMLItem& item, int depth = 0) {
        FReader.ReadAttributes(c, item.Text);
        for (int i = 0; i < item.Count(); ++i) {
            const TfrxXMLItem& child = item.Items(i);
            const ClassInfo* info = FindClass(child.Name);
            // Depth counts from 0 at the report, so once a component sits 200 levels down, its
            // creatable children are reported and their subtrees are skipped.
            if (info && info->Create() && depth >= kMaxDepth) {
                FReader.AddProblem(item.Name + "." + child.Name, std::string(), "nested too deep");
            } else if (info && info->Create()) {
                ReadComponent(info->Create()(c), child, depth + 1);
            } else if (!FReader.ReadElement(c, child)) {
                FReader.AddProblem(item.Name + "." + child.Name, std::string(), "unknown element");
            }
        }
    }

    TfrxReport& FReport;
    TfrxAttributeReader FReader;
};

// Formats as `Name="value": reason`, dropping the value part when it is empty.
std::string ProblemText(const AttributeProblem& p) {
    std::string text = p.Name;
    if (!p.Value.empty()) text += "=\"" + p.Value + "\"";
    return text + ": " + p.Reason;
}

}  // namespace

void ReadReportXml(TfrxReport& report, std::string_view bytes, int ansiCodePage) {
    TfrxXMLDocument doc;
    const XmlReadResult read = ReadXmlDocument(bytes, doc, ansiCodePage);
    report.Clear();
    // A parse that went too deep is reported, and the tree that was read is still loaded.
    if (const std::string tooDeep = TooDeepProblem(read); !tooDeep.empty()) report.Errors.push_back(tooDeep);
    ComponentReader reader(report, ansiCodePage);
    reader.ReadTree(doc.Root());
    for (const AttributeProblem& p : reader.Problems()) report.Errors.push_back(ProblemText(p));
    // The password is stored scrambled in the document and is unscrambled only when it is
    // non-empty.
    if (!report.ReportOptions.Password.empty())
        report.ReportOptions.Password = frxUnscramblePassword(report.ReportOptions.Password);
}

bool LoadReportFromBytes(TfrxReport& report, std::string_view bytes, int ansiCodePage) {
    // Errors is cleared up front, so after a failure it holds only this load's problems.
    report.Errors.clear();
    bool read = true;
    try {
        const std::span<const std::uint8_t> stream(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                   bytes.size());
        // The one place where another format may take the stream over.
        if (!frxLoadThroughFR2Events(report, stream, ansiCodePage))
            ReadReportXml(report, bytes, ansiCodePage > 0 ? ansiCodePage : kDefaultAnsiCodePage);
    } catch (const std::exception& e) {
        report.Errors.push_back(e.what());
        read = false;
    }
    // Runs even after an exception, so the report always ends with a data page.
    frxEnsureDataPage(report);
    return read;
}

bool LoadReportFromStream(TfrxReport& report, std::istream& stream, int ansiCodePage) {
    const std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    return LoadReportFromBytes(report, bytes, ansiCodePage);
}

bool LoadReportFromFile(TfrxReport& report, const std::filesystem::path& fileName, bool raiseIfNotFound,
                        int ansiCodePage) {
    // Binary mode keeps the bytes unchanged. When the file is missing and no exception is
    // requested, false is returned with the report and its Errors untouched.
    std::ifstream file(fileName, std::ios::binary);
    if (!file) {
        if (raiseIfNotFound) throw std::runtime_error("File \"" + fileName.string() + "\" not found");
        return false;
    }
    return LoadReportFromStream(report, file, ansiCodePage);
}

}  // namespace frx
