/*
 * Escapes attribute values for writing and unescapes them on reading. kSpecial marks the bytes
 * that may need work so EscapeOnto can copy plain runs as whole slices; it backs both frxEscapeXML
 * (onto a string through StringOut) and WriteEscapedXML (onto a ByteSink). Unescaping resolves
 * decimal character references, joining surrogate pairs, and four named entities, copying every
 * other '&' as it stands.
 */
#include "fr3xml/XmlEscape.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

#include "platform/TextUtil.h"

namespace frx {

namespace {

// Only reached for CR, LF and the four markup characters: the other special bytes are either
// forbidden, and written as a space, or a 0xEF that starts no noncharacter, and copied.
std::string_view Reference(char c) {
    switch (c) {
        case '\r': return "&#13;";
        case '\n': return "&#10;";
        case '"': return "&#34;";
        case '&': return "&#38;";
        case '<': return "&#60;";
        case '>': return "&#62;";
        default: return {};
    }
}

// Bytes that start something to replace: markup, line breaks, control
// characters, and the lead byte of U+FFFE and U+FFFF.
constexpr auto kSpecial = [] {
    std::array<bool, 256> table{};
    // Every control byte but TAB is special: CR and LF become references, the rest a space.
    for (int c = 0; c < 0x20; ++c) table[c] = c != '\t';
    for (unsigned char c : {'"', '&', '<', '>', '\xEF'}) table[c] = true;
    return table;
}();

bool IsSpecial(char c) { return kSpecial[static_cast<unsigned char>(c)]; }

// U+FFFE and U+FFFF in UTF-8.
bool IsNonCharacterAt(std::string_view s, std::size_t pos) {
    // Needs all three bytes EF BF BE or EF BF BF; a cut-off sequence at the end of s does not
    // match.
    return s.substr(pos, 2) == "\xEF\xBF" && pos + 2 < s.size() &&
           (s[pos + 2] == '\xBE' || s[pos + 2] == '\xBF');
}

bool IsForbiddenAt(std::string_view s, std::size_t pos) {
    const unsigned char c = static_cast<unsigned char>(s[pos]);
    return (c < 0x20 && c != '\t' && c != '\r' && c != '\n') || (c == 0xEF && IsNonCharacterAt(s, pos));
}

// A "&#<decimal>;" reference at the start of s: its code and length.
struct NumericReference {
    char32_t code;
    std::size_t length;
};

// At least four characters are needed, as in "&#9;". Hexadecimal references such as "&#x41;" fail
// at the first digit, and values past U+10FFFF or beyond uint32 fail too, so the '&' stays as
// text.
std::optional<NumericReference> ParseNumericReference(std::string_view s) {
    if (s.size() < 4 || s[0] != '&' || s[1] != '#') return std::nullopt;
    std::uint32_t code = 0;
    const char* begin = s.data() + 2;
    const auto [ptr, ec] = std::from_chars(begin, s.data() + s.size(), code);
    if (ec != std::errc() || ptr == begin || ptr == s.data() + s.size() || *ptr != ';' ||
        code > 0x10FFFF)
        return std::nullopt;
    return NumericReference{code, static_cast<std::size_t>(ptr - s.data()) + 1};
}

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// A character reference at the start of s, two references when they form a
// surrogate pair. An unpaired surrogate is no character: nullopt, so the text
// stays as written.
std::optional<NumericReference> ParseCharacterReference(std::string_view s) {
    const auto ref = ParseNumericReference(s);
    if (!ref || IsLowSurrogate(ref->code)) return std::nullopt;
    if (!IsHighSurrogate(ref->code)) return ref;
    const auto low = ParseNumericReference(s.substr(ref->length));
    if (!low || !IsLowSurrogate(low->code)) return std::nullopt;
    // E.g. "&#55357;&#56832;" is 0xD83D and 0xDE00: 0x10000 + (0x3D << 10) + 0x200 = U+1F600, with
    // the lengths of both references added.
    return NumericReference{0x10000 + ((ref->code - 0xD800) << 10) + (low->code - 0xDC00),
                            ref->length + low->length};
}

}  // namespace

namespace {

// Appends to a string as a ByteSink does to its destination.
struct StringOut {
    std::string& Text;
    void Put(std::string_view s) { Text.append(s); }
    void Put(char c) { Text.push_back(c); }
};

// The escaping of frxEscapeXML onto `out`; true when a character was written as a space.
template <class Out>
bool EscapeOnto(Out& out, std::string_view value) {
    // Values with no special byte are written in one piece without any further checks.
    std::size_t pos = 0;
    while (pos < value.size() && !IsSpecial(value[pos])) ++pos;
    if (pos == value.size()) {
        out.Put(value);
        return false;
    }
    bool replaced = false;
    std::size_t copied = 0;
    for (; pos < value.size(); ++pos) {
        const char c = value[pos];
        if (!IsSpecial(c)) continue;
        // A 0xEF that starts no noncharacter is an ordinary UTF-8 lead byte and stays in the
        // pending slice.
        if (c == '\xEF' && !IsNonCharacterAt(value, pos)) continue;
        out.Put(value.substr(copied, pos - copied));
        copied = pos + 1;
        if (IsForbiddenAt(value, pos)) {
            replaced = true;
            out.Put(' ');
            // A noncharacter takes three bytes; skipping the other two writes one space for the
            // whole character.
            if (c == '\xEF') {
                pos += 2;
                copied = pos + 1;
            }
        } else if (c == '&' && value.substr(pos + 1, 5) == "quot;") {
            out.Put("&#34;");
            pos += 5;
            copied = pos + 1;
        } else {
            out.Put(Reference(c));
        }
    }
    // The slice after the last special byte; empty when the value ends on one.
    out.Put(value.substr(copied));
    return replaced;
}

}  // namespace

std::string frxEscapeXML(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    StringOut onto{out};
    EscapeOnto(onto, value);
    return out;
}

bool WriteEscapedXML(ByteSink& out, std::string_view value) { return EscapeOnto(out, value); }

bool HasCharacterXmlForbids(std::string_view value) {
    for (std::size_t pos = 0; pos < value.size(); ++pos)
        if (IsForbiddenAt(value, pos)) return true;
    return false;
}

std::string frxUnescapeXML(std::string_view text) {
    const std::size_t amp = text.find('&');
    // With no '&' there is nothing to resolve, so the text is copied as it stands.
    if (amp == std::string_view::npos) return std::string(text);

    std::string out;
    out.reserve(text.size());
    out.append(text.data(), amp);
    std::size_t pos = amp;
    while (pos < text.size()) {
        const std::string_view rest = text.substr(pos);
        if (rest[0] != '&') {
            const std::size_t next = rest.find('&');
            const std::size_t len = next == std::string_view::npos ? rest.size() : next;
            out.append(rest.data(), len);
            pos += len;
            continue;
        }
        if (const auto ref = ParseCharacterReference(rest)) {
            AppendUtf8(out, ref->code);
            pos += ref->length;
        } else if (rest.starts_with("&quot;")) {
            out.push_back('"');
            pos += 6;
        } else if (rest.starts_with("&amp;")) {
            out.push_back('&');
            pos += 5;
        } else if (rest.starts_with("&lt;")) {
            out.push_back('<');
            pos += 4;
        } else if (rest.starts_with("&gt;")) {
            out.push_back('>');
            pos += 4;
        } else {
            // An '&' that starts no known reference, e.g. "&apos;" or "&#x41;", is copied and
            // reading goes on just after it.
            out.push_back('&');
            ++pos;
        }
    }
    return out;
}

}  // namespace frx
