#pragma once
// An FR3 XML document: a root element and the writing of the whole tree.
#include <ostream>
#include <string>

#include "fr3xml/XmlItem.h"

namespace frx {

class TfrxXMLDocument {
public:
    bool AutoIndent = false;

    // Created with the document and never replaced; the caller sets its Name and Text.
    TfrxXMLItem& Root() { return FRoot; }
    const TfrxXMLItem& Root() const { return FRoot; }
    // Destroys the root's children; the root keeps its Name and Text.
    void Clear() { FRoot.Clear(); }

    // Header line, then the tree. The stream is left open after the last byte;
    // throws std::ios_base::failure when it refuses the bytes.
    void SaveToStream(std::ostream& stream) const;
    std::string SaveToString() const;

private:
    TfrxXMLItem FRoot;
};

}  // namespace frx
