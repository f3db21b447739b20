#include "fr3xml/Assign.h"

#include "fr3model/Component.h"
#include "fr3model/Report.h"
#include "fr3xml/ReportSaving.h"
#include "fr3xml/XmlReader.h"

namespace frx {

std::vector<AttributeProblem> AssignComponent(TfrxComponent& target, const TfrxComponent& source) {
    // The root element carries no Name.
    TfrxXMLDocument written;
    // The current header: no ANSI attribute text to decode, whatever the code page.
    ReadXmlDocument(SaveComponentToString(source, false, true), written, 65001);
    const TfrxXMLItem& element = written.Root();

    target.Clear();
    TfrxAttributeReader reader([&target](std::string_view name) -> TfrxComponent* {
        const TfrxReport* report = target.Report();
        return report ? report->FindObject(name) : nullptr;
    });
    reader.ReadAttributes(target, element.Text);
    for (int i = 0; i < element.Count(); ++i) {
        const TfrxXMLItem& nested = element.Items(i);
        if (!reader.ReadElement(target, nested)) reader.AddProblem(nested.Name, {}, "unknown element");
    }
    return reader.Problems();
}

}  // namespace frx
