#include "fr3xml/XmlEscape.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

#include "platform/TextUtil.h"

namespace frx {

namespace {

constexpr std::size_t kLongFormLength = 32;  // UTF-16 units from which U+0000 becomes a space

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

constexpr auto kSpecial = [] {
    std::array<bool, 256> table{};
    for (unsigned char c : {'\0', '\r', '\n', '"', '&', '<', '>'}) table[c] = true;
    return table;
}();

bool IsSpecial(char c) { return kSpecial[static_cast<unsigned char>(c)]; }

// A "&#<decimal>;" reference at the start of s: its code and length.
struct NumericReference {
    char32_t code;
    std::size_t length;
};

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
    return NumericReference{0x10000 + ((ref->code - 0xD800) << 10) + (low->code - 0xDC00),
                            ref->length + low->length};
}

}  // namespace

void AppendEscapedXML(std::string& out, std::string_view value) {
    std::size_t pos = 0;
    while (pos < value.size() && !IsSpecial(value[pos])) ++pos;
    if (pos == value.size()) {
        out.append(value);
        return;
    }
    std::optional<bool> longForm;  // only U+0000 needs the length, so it is measured lazily
    std::size_t copied = 0;
    for (; pos < value.size(); ++pos) {
        const char c = value[pos];
        if (!IsSpecial(c)) continue;
        out.append(value.data() + copied, pos - copied);
        copied = pos + 1;
        if (c == '\0') {
            if (!longForm) longForm = Utf16Length(value) >= kLongFormLength;
            out += *longForm ? " " : "&#0;";
        } else if (c == '&' && value.substr(pos + 1, 5) == "quot;") {
            out += "&#34;";
            pos += 5;
            copied = pos + 1;
        } else {
            out += Reference(c);
        }
    }
    out.append(value.data() + copied, value.size() - copied);
}

std::string frxEscapeXML(std::string_view value) {
    std::string out;
    AppendEscapedXML(out, value);
    return out;
}

std::string frxUnescapeXML(std::string_view text) {
    const std::size_t amp = text.find('&');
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
            out.push_back('&');
            ++pos;
        }
    }
    return out;
}

}  // namespace frx
