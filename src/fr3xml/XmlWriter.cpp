#include "fr3xml/XmlWriter.h"

#include <ios>

namespace frx {

namespace {
constexpr std::string_view kHeader = R"(<?xml version="1.0" encoding="utf-8" standalone="no"?>)";
// Lines collect in the buffer and go to the stream once it holds more than this.
constexpr std::size_t kFlushThreshold = 4096;
}  // namespace

void TfrxXMLWriter::WriteHeader() {
    FBuffer += kHeader;
    EndLine();
}

void TfrxXMLWriter::WriteRootItem(const TfrxXMLItem& root) {
    WriteItem(root, 0);
    Flush();
}

void TfrxXMLWriter::WriteItem(const TfrxXMLItem& item, int level) {
    Indent(level);
    FBuffer += '<';
    FBuffer += item.Name;
    if (!item.Text.empty()) {
        if (item.Text.front() != ' ') FBuffer += ' ';
        FBuffer += item.Text;
    }
    if (item.Count() > 0) {
        FBuffer += '>';
        EndLine();
        for (int i = 0; i < item.Count(); ++i) WriteItem(item.Items(i), level + 1);
        Indent(level);
        FBuffer += "</";
        FBuffer += item.Name;
        FBuffer += '>';
    } else if (!item.Value.empty()) {
        FBuffer += '>';
        FBuffer += item.Value;
        FBuffer += "</";
        FBuffer += item.Name;
        FBuffer += '>';
    } else {
        FBuffer += "/>";
    }
    EndLine();
}

void TfrxXMLWriter::Indent(int level) {
    if (AutoIndent) FBuffer.append(static_cast<std::size_t>(level) * 2, ' ');
}

void TfrxXMLWriter::EndLine() {
    if (AutoIndent) FBuffer += "\r\n";
    if (FBuffer.size() > kFlushThreshold) Flush();
}

void TfrxXMLWriter::Flush() {
    if (FBuffer.empty()) return;
    FStream.write(FBuffer.data(), static_cast<std::streamsize>(FBuffer.size()));
    FBuffer.clear();
    if (!FStream) throw std::ios_base::failure("cannot write the XML document to its stream");
}

}  // namespace frx
