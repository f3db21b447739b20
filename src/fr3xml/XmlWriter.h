#pragma once
// Streams an element tree as the bytes of an FR3 file.
#include <ostream>
#include <string>
#include <string_view>

#include "fr3xml/XmlItem.h"

namespace frx {

class TfrxXMLWriter {
public:
    // The stream is not owned and is left open.
    explicit TfrxXMLWriter(std::ostream& stream) : FStream(stream) {}

    // Two spaces per level and CR LF after every line; without it the document is one line.
    bool AutoIndent = false;

    void WriteHeader();
    // Writes the item and all its descendants, then everything still buffered.
    // Throws std::ios_base::failure when the stream refuses the bytes.
    void WriteRootItem(const TfrxXMLItem& root);

private:
    void WriteItem(const TfrxXMLItem& item, int level);
    void Indent(int level);
    void EndLine();
    void Flush();

    std::ostream& FStream;
    std::string FBuffer;
};

}  // namespace frx
