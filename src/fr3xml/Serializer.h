#pragma once
// Turns components into XML elements by walking their published-property tables.
#include <string>
#include <string_view>
#include <vector>

#include "fr3model/Collection.h"
#include "fr3model/Component.h"
#include "fr3xml/XmlItem.h"

namespace frx {

class TfrxXMLSerializer {
public:
    // `owner`: the component relative to which references are named (the report).
    explicit TfrxXMLSerializer(const TfrxComponent* owner) : FOwner(owner) {}

    // Write ordinal and variant values even when they equal their default.
    bool SerializeDefaultValues = false;
    // Components marked csHandlesNestedProperties write nested elements instead of PropData.
    bool HandleNestedProperties = true;
    // Receives one line per value in which a character XML forbids was written as a space.
    std::vector<std::string>* Replacements = nullptr;

    // The attribute string of one object; each name prefixed with `prefix`.
    std::string ObjToXML(const TfrxPersistent& obj, std::string_view prefix = {}) const;
    // Fills `item` from `root` and, when asked, all its descendants.
    void WriteRootComponent(const TfrxComponent& root, bool saveChildren, TfrxXMLItem& item);
    // A nested object written as a document of its own, rooted at its class name.
    std::string NestedDocument(const TfrxPersistent& obj, const TfrxComponent* context) const;

private:
    void WriteComponent(const TfrxComponent& c, bool isRoot, bool saveChildren, TfrxXMLItem& item) const;
    void AppendProperty(const TfrxPersistent& obj, const PropInfo& prop, std::string_view prefix,
                        std::string& out) const;
    // Defined data: the rows placed in PropData, in table order.
    void AppendPropData(const TfrxPersistent& obj, std::string_view prefix, std::string& out) const;
    // Nested elements: the rows placed as elements. `context` is the component
    // whose report names references.
    void WriteElementRows(const TfrxPersistent& obj, TfrxXMLItem& item, const TfrxComponent* context) const;
    // The escaped value of a property; a forbidden character is noted.
    std::string Escaped(std::string_view prefix, std::string_view name, std::string_view value) const;

    const TfrxComponent* FOwner;
    mutable const TfrxComponent* FWriting = nullptr;  // the component whose attributes are built
};

// The text by which a reference to `c` is written, relative to `root`.
std::string frxReferenceName(const TfrxComponent* root, const TfrxComponent* c);
// The document a component keeps in the defined-data row `row` (the cross-tab's
// "Memos"); empty when it has no such document row.
std::string SaveNestedDocument(const TfrxComponent& c, std::string_view row);
// The class name followed by the attribute string of one component.
std::string WriteComponentStr(const TfrxComponent& c);

}  // namespace frx
