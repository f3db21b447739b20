#pragma once
// Turns components into XML elements by walking their published-property tables.
#include <string>
#include <string_view>

#include "fr3model/Collection.h"
#include "fr3model/Component.h"
#include "fr3xml/XmlItem.h"

namespace frx {

class TfrxXMLWriter;

class TfrxXMLSerializer {
public:
    // `owner`: the component relative to which references are named (the report).
    explicit TfrxXMLSerializer(const TfrxComponent* owner) : FOwner(owner) {}

    // Write ordinal and variant values even when they equal their default.
    bool SerializeDefaultValues = false;
    // Components marked csHandlesNestedProperties write nested elements instead of PropData.
    bool HandleNestedProperties = true;

    // The attribute string of one object; each name prefixed with `prefix`.
    std::string ObjToXML(const TfrxPersistent& obj, std::string_view prefix = {}) const;
    // The same, appended to `out`.
    void AppendObject(const TfrxPersistent& obj, std::string_view prefix, std::string& out) const;
    // Fills `item` from `root` and, when asked, all its descendants.
    void WriteRootComponent(const TfrxComponent& root, bool saveChildren, TfrxXMLItem& item);
    // Writes the same elements one after the other, holding no tree of them.
    void WriteRootComponent(const TfrxComponent& root, bool saveChildren, TfrxXMLWriter& writer);

private:
    // The element of `c` alone: its name, attributes and nested elements.
    void FillElement(const TfrxComponent& c, bool isRoot, TfrxXMLItem& item) const;
    void WriteComponent(const TfrxComponent& c, bool isRoot, bool saveChildren, TfrxXMLItem& item) const;
    void WriteComponent(const TfrxComponent& c, bool isRoot, bool saveChildren, TfrxXMLWriter& writer,
                        int level) const;
    void AppendProperty(const TfrxPersistent& obj, const PropInfo& prop, std::string_view prefix,
                        std::string& out) const;
    void AppendPropData(const TfrxPersistent& obj, std::string_view prefix, std::string& out) const;

    const TfrxComponent* FOwner;
};

// The text by which a reference to `c` is written, relative to `root`.
std::string frxReferenceName(const TfrxComponent* root, const TfrxComponent* c);
// The class name followed by the attribute string of one component.
std::string WriteComponentStr(const TfrxComponent& c);

}  // namespace frx
