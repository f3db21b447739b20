#pragma once
// The elements a component writes, read back into a tree, for tests that look
// at their structure rather than their bytes.
#include "fr3model/Component.h"
#include "fr3xml/ReportSaving.h"
#include "fr3xml/XmlReader.h"

namespace frx::test {

// The component's element (and its descendants' when asked) as the writer puts
// them in a document; attribute texts keep the space before them.
inline void ReadWrittenElements(const TfrxComponent& component, TfrxXMLDocument& doc, bool saveChildren = true) {
    ReadXmlDocument(SaveComponentToString(component, saveChildren, false), doc, 65001);
}

}  // namespace frx::test
