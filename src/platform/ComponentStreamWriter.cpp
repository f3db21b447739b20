/*
 * Builds a component stream in one growing byte string that starts with the signature. Callers
 * must use BeginComponent, then the property writes, then EndProperties, then any nested children,
 * and finally EndComponent; the writer does not check this order. Names, integers and string lists
 * reuse the binary property writer's encoding, while identifiers and Booleans are written here
 * with their own tags.
 */
#include "platform/ComponentStreamWriter.h"

#include "platform/PropertyWriter.h"

namespace frx {

namespace {
// Tags of the values that the binary property writer does not produce.
constexpr std::uint8_t kIdent = 7;
constexpr std::uint8_t kFalse = 8;
constexpr std::uint8_t kTrue = 9;
constexpr std::uint8_t kEndOfList = 0;
}  // namespace

TComponentStreamWriter::TComponentStreamWriter() : FBytes("TPF0") {}

void TComponentStreamWriter::WriteTag(std::uint8_t tag) { FBytes.push_back(static_cast<char>(tag)); }

void TComponentStreamWriter::WriteShortString(std::string_view s) {
    TBinaryPropertyWriter w;  // a property name is exactly a short string
    w.WritePropName(s);
    FBytes += w.Bytes();
}

void TComponentStreamWriter::BeginComponent(std::string_view className, std::string_view name) {
    WriteShortString(className);
    WriteShortString(name);
}

void TComponentStreamWriter::EndProperties() { WriteTag(kEndOfList); }

// This writes the same end-of-list byte as EndProperties. The two differ only in where the caller
// stands within the component.
void TComponentStreamWriter::EndComponent() { WriteTag(kEndOfList); }

void TComponentStreamWriter::WriteInteger(std::string_view prop, std::int64_t value) {
    TBinaryPropertyWriter w;
    w.WritePropName(prop);
    w.WriteInteger(value);
    FBytes += w.Bytes();
}

void TComponentStreamWriter::WriteBoolean(std::string_view prop, bool value) {
    WriteShortString(prop);
    // A Boolean is a bare tag with no payload bytes.
    WriteTag(value ? kTrue : kFalse);
}

void TComponentStreamWriter::WriteIdent(std::string_view prop, std::string_view ident) {
    WriteShortString(prop);
    WriteTag(kIdent);
    WriteShortString(ident);
}

void TComponentStreamWriter::WriteStrings(std::string_view prop, const std::vector<std::string>& lines) {
    TBinaryPropertyWriter w;
    w.WritePropName(prop);
    w.WriteListBegin();
    for (const std::string& line : lines) w.WriteString(line);
    w.WriteListEnd();
    FBytes += w.Bytes();
}

}  // namespace frx
