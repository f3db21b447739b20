#pragma once
// Writes components as XML elements by walking their published-property tables,
// straight onto the writer's sink: no element tree, no attribute strings.
#include <string>
#include <string_view>
#include <vector>

#include "fr3model/Collection.h"
#include "fr3model/Component.h"
#include "fr3xml/XmlWriter.h"
#include "platform/ByteSink.h"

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

    // The attribute string of one object (each pair after a space); each name
    // prefixed with `prefix`.
    std::string ObjToXML(const TfrxPersistent& obj, std::string_view prefix = {}) const;
    // The same written to `out`.
    void WriteAttributes(const TfrxPersistent& obj, ByteSink& out);
    // Writes the element of `root` and, when asked, those of all its descendants.
    void WriteRootComponent(const TfrxComponent& root, bool saveChildren, TfrxXMLWriter& writer);
    // A nested object written as a document of its own, rooted at its class name.
    std::string NestedDocument(const TfrxPersistent& obj, const TfrxComponent* context);

private:
    void WriteComponent(const TfrxComponent& c, bool isRoot, bool saveChildren, TfrxXMLWriter& writer);
    // The attributes of `obj`, each name after FPrefix.
    void WriteObject(const TfrxPersistent& obj, ByteSink& out);
    void WriteProperty(const TfrxPersistent& obj, const PropInfo& prop, ByteSink& out);
    // Defined data: the rows placed in PropData, in table order.
    void WritePropData(const TfrxPersistent& obj, ByteSink& out);
    // Nested elements: the rows placed as elements. `context` is the component
    // whose report names references.
    void WriteElementRows(const TfrxPersistent& obj, TfrxXMLWriter& writer, const TfrxComponent* context);
    // ` <prefix><name><suffix>="`: the value and the closing quote follow.
    void StartAttribute(ByteSink& out, std::string_view name, std::string_view suffix = {}) const;
    // Lines joined with CR LF, escaped, and the closing quote.
    void FinishLines(ByteSink& out, const TStringList& lines, std::string_view name, std::string_view suffix);
    // An escaped value and the closing quote.
    void FinishEscaped(ByteSink& out, std::string_view value, std::string_view name);
    // Notes that the value of an attribute had a character written as a space.
    void NoteReplacement(std::string_view name, std::string_view suffix);

    const TfrxComponent* FOwner;
    const TfrxComponent* FWriting = nullptr;  // the component whose attributes are written
    std::string FPrefix;                      // "Font." while a nested object is written
    std::string FScratch;                     // string values that getters return by value
};

// The text by which a reference to `c` is written, relative to `root`.
std::string frxReferenceName(const TfrxComponent* root, const TfrxComponent* c);
// The document a component keeps in the defined-data row `row` (the cross-tab's
// "Memos"); empty when it has no such document row.
std::string SaveNestedDocument(const TfrxComponent& c, std::string_view row);
// The class name followed by the attribute string of one component.
std::string WriteComponentStr(const TfrxComponent& c);

}  // namespace frx
