/*
 * Writes a document tree as a header followed by the root item and all its descendants, onto a
 * stream or into a string; both share Save, which flushes the sink at the end.
 */
#include "fr3xml/XmlDocument.h"

#include "fr3xml/XmlWriter.h"
#include "platform/ByteSink.h"

namespace frx {

namespace {

void Save(const TfrxXMLItem& root, bool autoIndent, ByteSink& sink) {
    TfrxXMLWriter writer(sink, autoIndent);
    writer.WriteHeader();
    writer.WriteItem(root);
    sink.Flush();
}

}  // namespace

void TfrxXMLDocument::SaveToStream(std::ostream& stream) const {
    StreamSink sink(stream);
    Save(FRoot, AutoIndent, sink);
}

std::string TfrxXMLDocument::SaveToString() const {
    std::string out;
    StringSink sink(out);
    Save(FRoot, AutoIndent, sink);
    return out;
}

}  // namespace frx
