/*
 * Converts text between 8-bit Windows code pages and UTF-8 along one of three paths, chosen when a
 * decoder is built. The symbol page maps bytes into the U+F0xx range, page 720 uses a built-in
 * table of its upper 128 characters, and each other known page goes to the system's converter. For
 * system pages the constructor checks once whether ASCII decodes to itself, so Decode and Encode
 * can pass pure ASCII text through without calling the converter. CodePages keeps one decoder per
 * page number and creates it on the first request.
 */
#include "platform/CodePage.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Cp720.h"
#include "platform/SystemCodePage.h"
#include "platform/TextUtil.h"
#include "platform/Unicode.h"

namespace frx {

namespace {

bool IsAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// All 128 ASCII bytes, 0x00 to 0x7F, in order; they are fed to the system converter to test
// whether it leaves them unchanged.
std::string AsciiBytes() {
    std::string s(128, '\0');
    for (int i = 0; i < 128; ++i) s[i] = static_cast<char>(i);
    return s;
}

// The Windows code pages this program converts besides the symbol page and 720.
bool IsKnownCodePage(int codePage) {
    switch (codePage) {
        case 65001: case 1361: case 10000: case 950:
        case 437: case 737: case 775: case 850: case 852: case 855: case 857: case 858:
        case 860: case 861: case 862: case 863: case 864: case 865: case 866: case 869:
        case 874: case 932: case 936: case 949:
            return true;
        default:
            return codePage >= 1250 && codePage <= 1258;
    }
}

std::string DecodeSymbol(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 3);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Control bytes stay as they are, and every other byte b becomes U+F000 + b; for example,
        // 0x41 becomes U+F041, which is three UTF-8 bytes.
        if (b < 0x20)
            out.push_back(c);
        else
            AppendUtf8(out, 0xF000 + b);
    }
    return out;
}

std::string EncodeSymbol(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, pos);
        // Both plain code points below 0x100 and the U+F0xx range keep only their low byte, so
        // U+0041 and U+F041 both encode to 0x41.
        if (cp < 0x100 || (cp >= 0xF000 && cp <= 0xF0FF))
            out.push_back(static_cast<char>(cp & 0xFF));
        else
            out.push_back('?');
    }
    return out;
}

// Bytes below 0x80 are ASCII, and a byte b above that decodes to highHalf[b - 0x80]; for example,
// 0x85 uses entry 5.
std::string DecodeWithTable(std::string_view bytes, const std::array<char16_t, 128>& highHalf) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            out.push_back(c);
        else
            AppendUtf8(out, highHalf[b - 0x80]);
    }
    return out;
}

std::string EncodeWithTable(std::string_view utf8, const std::array<char16_t, 128>& highHalf) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, pos);
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
            continue;
        }
        // This is a linear search of the 128 entries. The index found plus 0x80 is the byte, so
        // entry 5 encodes as 0x85, and a character listed twice takes the first byte. Code points
        // above 0xFFFF match no entry and so become '?'.
        const auto it = std::find(highHalf.begin(), highHalf.end(), cp);
        out.push_back(it != highHalf.end() ? static_cast<char>(0x80 + (it - highHalf.begin())) : '?');
    }
    return out;
}

}  // namespace

CodePageDecoder::CodePageDecoder(int codePage) : codePage_(codePage) {
    // The symbol page needs neither a table nor the system converter, because Decode and Encode
    // test codePage_ first.
    if (codePage == kSymbolCodePage) return;
    if (codePage == 720) {
        highHalf_ = &kCp720HighHalf;
        return;
    }
    // The page number is checked before the system converter is opened, so an unknown page throws
    // std::invalid_argument.
    if (!IsKnownCodePage(codePage)) throw std::invalid_argument("unknown code page " + std::to_string(codePage));
    system_ = OpenSystemCodePage(codePage);
    const std::string ascii = AsciiBytes();
    // If any ASCII byte decodes to something else, asciiIsIdentity_ is false and every call goes
    // to the system converter.
    asciiIsIdentity_ = system_->Decode(ascii) == ascii;
}

CodePageDecoder::~CodePageDecoder() = default;
CodePageDecoder::CodePageDecoder(CodePageDecoder&&) noexcept = default;
CodePageDecoder& CodePageDecoder::operator=(CodePageDecoder&&) noexcept = default;

std::string CodePageDecoder::Decode(std::string_view bytes) const {
    if (codePage_ == kSymbolCodePage) return DecodeSymbol(bytes);
    if (highHalf_) return DecodeWithTable(bytes, *highHalf_);
    // The shortcut applies only when the page maps ASCII to itself and every byte is below 0x80;
    // any other text goes to the system converter.
    if (asciiIsIdentity_ && IsAscii(bytes)) return std::string(bytes);
    return system_->Decode(bytes);
}

std::string CodePageDecoder::Encode(std::string_view utf8) const {
    if (codePage_ == kSymbolCodePage) return EncodeSymbol(utf8);
    if (highHalf_) return EncodeWithTable(utf8, *highHalf_);
    if (asciiIsIdentity_ && IsAscii(utf8)) return std::string(utf8);
    return system_->Encode(utf8);
}

const CodePageDecoder& CodePages::Get(int codePage) {
    auto it = decoders_.find(codePage);
    // try_emplace builds the decoder in place from the page number. If the constructor throws,
    // nothing is stored, so a later call tries again. References already returned stay valid when
    // other pages are added, because std::map nodes do not move.
    if (it == decoders_.end()) it = decoders_.try_emplace(codePage, codePage).first;
    return it->second;
}

}  // namespace frx
