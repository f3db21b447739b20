#pragma once
// Writes the elements of an FR3 document one after the other onto a sink, so
// that no document is ever held whole: an element is opened, its attributes
// follow, then its children, and closing it writes "/>" or its end tag.
#include <string_view>
#include <vector>

#include "fr3xml/XmlItem.h"
#include "platform/ByteSink.h"

namespace frx {

class TfrxXMLWriter {
public:
    // `autoIndent`: two spaces per level and CR LF after every line; without it
    // the document is one line. The sink is not owned and not flushed.
    TfrxXMLWriter(ByteSink& sink, bool autoIndent) : FSink(sink), FAutoIndent(autoIndent) {}

    void WriteHeader();
    // "<name"; `name` must stay valid until the element is closed.
    void OpenElement(std::string_view name);
    // Where the attributes of the element just opened are written, each as
    // ` name="value"` with the value escaped.
    ByteSink& Attributes() { return FSink; }
    // Ends the innermost open element.
    void CloseElement();
    // An element tree: attribute text as it is (one space put before it when it
    // has none), content unescaped when the element has no children.
    void WriteItem(const TfrxXMLItem& item);

private:
    // Ends the start tag of the innermost element before something is nested in it.
    void EndStartTag();
    void Indent();
    void EndLine();

    ByteSink& FSink;
    const bool FAutoIndent;
    std::vector<std::string_view> FOpen;  // names of the open elements, innermost last
    bool FStartTagOpen = false;           // the innermost element's ">" or "/>" is still to come
    bool FContentWritten = false;         // the innermost element holds text, its end tag follows on the line
};

}  // namespace frx
