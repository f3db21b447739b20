/*
 * Streams FR3 XML onto a ByteSink, tracking open element names and whether the innermost start tag
 * is still unfinished. A start tag stays open until a child arrives or the element closes, which
 * decides between "/>" and a full end tag. Indentation follows the depth of FOpen.
 */
#include "fr3xml/XmlWriter.h"

#include <algorithm>

namespace frx {

namespace {
constexpr std::string_view kHeader = R"(<?xml version="1.0" encoding="utf-8" standalone="no"?>)";
}  // namespace

void TfrxXMLWriter::WriteHeader() {
    FSink.Put(kHeader);
    EndLine();
}

void TfrxXMLWriter::OpenElement(std::string_view name) {
    EndStartTag();
    Indent();
    FSink.Put('<');
    FSink.Put(name);
    FOpen.push_back(name);
    FStartTagOpen = true;
}

void TfrxXMLWriter::CloseElement() {
    const std::string_view name = FOpen.back();
    FOpen.pop_back();
    if (FStartTagOpen) {
        FSink.Put("/>");
        FStartTagOpen = false;
    } else {
        // Content written by WriteItem puts the end tag on the same line, without indentation.
        if (!FContentWritten) Indent();
        FContentWritten = false;
        FSink.Put("</");
        FSink.Put(name);
        FSink.Put('>');
    }
    EndLine();
}

void TfrxXMLWriter::WriteItem(const TfrxXMLItem& item) {
    OpenElement(item.Name);
    if (!item.Text.empty()) {
        if (item.Text.front() != ' ') FSink.Put(' ');
        FSink.Put(item.Text);
    }
    // Value is written only for childless items; FStartTagOpen is cleared because the '>' is
    // already out.
    if (item.Count() == 0 && !item.Value.empty()) {
        // Content stays on the line of its tags.
        FSink.Put('>');
        FSink.Put(item.Value);
        FStartTagOpen = false;
        FContentWritten = true;
    }
    for (int i = 0; i < item.Count(); ++i) WriteItem(item.Items(i));
    CloseElement();
}

void TfrxXMLWriter::EndStartTag() {
    if (!FStartTagOpen) return;
    FSink.Put('>');
    FStartTagOpen = false;
    EndLine();
}

void TfrxXMLWriter::Indent() {
    if (!FAutoIndent) return;
    // Room can give at most kMaxRoom bytes at a time, so depth 40 writes 80 spaces as 64 and then
    // 16.
    for (std::size_t n = FOpen.size() * 2; n > 0;) {
        const std::size_t k = std::min(n, ByteSink::kMaxRoom);
        FSink.Advance(std::fill_n(FSink.Room(k), k, ' '));
        n -= k;
    }
}

void TfrxXMLWriter::EndLine() {
    if (FAutoIndent) FSink.Put("\r\n");
}

}  // namespace frx
