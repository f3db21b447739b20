#pragma once
// Reading the bytes of an ".fr3" document into an element tree, as leniently as
// the files in use require: a lone "&", character references XML forbids, raw
// control characters and the older header whose attribute bytes are ANSI text
// all load. Unclosed elements end with the document; stray closing tags are
// ignored. One pass over the bytes.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "fr3xml/XmlDocument.h"

namespace frx {

// "Invalid file format": the first item of the stream is not the XML header.
class TfrxInvalidXMLException : public std::runtime_error {
public:
    TfrxInvalidXMLException() : std::runtime_error("Invalid file format") {}
};

// Elements nested deeper than this are dropped with all they hold: far beyond
// any template, and a tree that deep would exhaust the stack of whatever walks it.
inline constexpr std::size_t kMaxXmlDepth = 1000;

struct XmlReadResult {
    // True for the older form: the header has version "1.0" and no "standalone"
    // attribute, and the attribute bytes were ANSI text (now UTF-8).
    bool OldVersion = false;
    // Elements dropped for lying deeper than kMaxXmlDepth.
    std::size_t DroppedTooDeep = 0;
};

// The error-list line for dropped elements; empty when none were.
std::string TooDeepProblem(const XmlReadResult& result);

// Fills `doc` (its root's name, attribute text and children). Attribute texts
// stay escaped, as the element model keeps them; attribute bytes of the older
// form are decoded from `ansiCodePage` first. Throws TfrxInvalidXMLException.
XmlReadResult ReadXmlDocument(std::string_view bytes, TfrxXMLDocument& doc, int ansiCodePage);

}  // namespace frx
