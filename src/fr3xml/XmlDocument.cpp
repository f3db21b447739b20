#include "fr3xml/XmlDocument.h"

#include <sstream>

#include "fr3xml/XmlWriter.h"

namespace frx {

void TfrxXMLDocument::SaveToStream(std::ostream& stream) const {
    TfrxXMLWriter writer(stream);
    writer.AutoIndent = AutoIndent;
    writer.WriteHeader();
    writer.WriteRootItem(FRoot);
}

std::string TfrxXMLDocument::SaveToString() const {
    std::ostringstream stream;
    SaveToStream(stream);
    return std::move(stream).str();
}

}  // namespace frx
