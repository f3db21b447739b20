#include "fr3xml/Assign.h"

#include "fr3model/Component.h"
#include "fr3model/Report.h"
#include "fr3xml/Serializer.h"
#include "fr3xml/XmlItem.h"

namespace frx {

std::vector<AttributeProblem> AssignComponent(TfrxComponent& target, const TfrxComponent& source) {
    TfrxXMLItem element;
    TfrxXMLSerializer serializer(source.Report());
    serializer.SerializeDefaultValues = true;
    serializer.HandleNestedProperties = true;
    serializer.WriteRootComponent(source, false, element);  // the root element carries no Name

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
