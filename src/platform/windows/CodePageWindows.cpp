// Code pages through the Windows code page functions. Each character is looked up
// on its own, so that a byte the page does not define becomes U+FFFD exactly
// where iconv on the other systems puts it, and the text after it survives.
#include <windows.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/TextUtil.h"
#include "platform/SystemCodePage.h"

namespace frx {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Marks in the pair table: not looked up yet, and no character.
constexpr char16_t kUnknownPair = 0;
constexpr char16_t kNoCharacter = 0xFFFF;

// The character of one byte sequence, or kReplacement when the page does not define it.
char32_t LookUp(UINT codePage, const char* bytes, int length) {
    wchar_t wide[2];
    const int n = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes, length, wide, 2);
    if (n == 1) return wide[0];
    if (n == 2 && wide[0] >= 0xD800 && wide[0] <= 0xDBFF && wide[1] >= 0xDC00 && wide[1] <= 0xDFFF)
        return 0x10000 + ((char32_t(wide[0]) - 0xD800) << 10) + (char32_t(wide[1]) - 0xDC00);
    return kReplacement;
}

// UTF-8 needs no table: it is checked and copied, malformed bytes becoming U+FFFD one by one.
class Utf8CodePage : public SystemCodePage {
public:
    std::string Decode(std::string_view bytes) override {
        std::string out;
        out.reserve(bytes.size());
        for (std::size_t pos = 0; pos < bytes.size();) AppendUtf8(out, NextCodePoint(bytes, pos));
        return out;
    }
    std::string Encode(std::string_view utf8) override {
        std::string out;
        out.reserve(utf8.size());
        for (std::size_t pos = 0; pos < utf8.size();) {
            const std::size_t start = pos;
            const char32_t c = NextCodePoint(utf8, pos);
            const std::string_view sequence = utf8.substr(start, pos - start);
            // U+FFFD itself is kept; a malformed sequence decodes to it too but is one byte long.
            out += c == kReplacement && sequence.size() == 1 ? std::string_view("?") : sequence;
        }
        return out;
    }
};

// Single- and double-byte pages: one table for single bytes, built at once, and
// one for byte pairs, filled as pairs turn up.
class TableCodePage : public SystemCodePage {
public:
    explicit TableCodePage(UINT codePage) : codePage_(codePage) {
        CPINFO info{};
        if (!GetCPInfo(codePage, &info))
            throw std::runtime_error("code page " + std::to_string(codePage) + " is not available on this system");
        for (int r = 0; r + 1 < MAX_LEADBYTES && info.LeadByte[r] != 0; r += 2)
            for (int b = info.LeadByte[r]; b <= info.LeadByte[r + 1]; ++b) lead_[b] = true;
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            single_[b] = lead_[b] ? kReplacement : LookUp(codePage, &byte, 1);
            // Windows passes a byte its table leaves undefined through as the C1
            // control of the same value; iconv, like the published tables, has no
            // character there (but for 0x80 of code page 950, which it passes too).
            const bool passedToo = codePage == 950 && b == 0x80;
            if (b >= 0x80 && b <= 0x9F && single_[b] == static_cast<char32_t>(b) && !passedToo)
                single_[b] = kReplacement;
        }
    }

    std::string Decode(std::string_view bytes) override {
        std::string out;
        out.reserve(bytes.size() * 2);
        for (std::size_t i = 0; i < bytes.size();) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            if (!lead_[b]) {
                AppendUtf8(out, single_[b]);
                ++i;
                continue;
            }
            const char16_t pair = i + 1 < bytes.size() ? Pair(bytes.substr(i, 2)) : kNoCharacter;
            AppendUtf8(out, pair == kNoCharacter ? kReplacement : pair);
            i += pair == kNoCharacter ? 1 : 2;
        }
        return out;
    }

    std::string Encode(std::string_view utf8) override {
        std::string out;
        out.reserve(utf8.size());
        for (std::size_t pos = 0; pos < utf8.size();) {
            const char32_t c = NextCodePoint(utf8, pos);
            const std::string bytes = EncodeOne(c);
            // Only a character that comes back unchanged is the page's own: no
            // look-alike stands in for one the page lacks.
            out += !bytes.empty() && Decode(bytes) == Utf8Of(c) ? bytes : std::string("?");
        }
        return out;
    }

private:
    static std::string Utf8Of(char32_t c) {
        std::string s;
        AppendUtf8(s, c);
        return s;
    }

    char16_t Pair(std::string_view bytes) {
        if (pairs_.empty()) pairs_.assign(0x10000, kUnknownPair);
        char16_t& slot = pairs_[static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1])];
        if (slot == kUnknownPair) {
            const char32_t c = LookUp(codePage_, bytes.data(), 2);
            slot = c == kReplacement || c > 0xFFFF ? kNoCharacter : static_cast<char16_t>(c);
        }
        return slot;
    }

    // The page's bytes for one character; empty when it has none.
    std::string EncodeOne(char32_t c) {
        if (c == kReplacement) return {};
        wchar_t wide[2];
        int length = 1;
        if (c >= 0x10000) {
            wide[0] = static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
            wide[1] = static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
            length = 2;
        } else {
            wide[0] = static_cast<wchar_t>(c);
        }
        char bytes[8];
        BOOL usedDefault = FALSE;
        const int n = WideCharToMultiByte(codePage_, WC_NO_BEST_FIT_CHARS, wide, length, bytes, sizeof bytes, "?",
                                          &usedDefault);
        if (n <= 0 || usedDefault) return {};
        return std::string(bytes, static_cast<std::size_t>(n));
    }

    UINT codePage_;
    std::array<bool, 256> lead_{};
    std::array<char32_t, 256> single_{};
    std::vector<char16_t> pairs_;
};

}  // namespace

std::unique_ptr<SystemCodePage> OpenSystemCodePage(int codePage) {
    if (codePage == CP_UTF8) return std::make_unique<Utf8CodePage>();
    return std::make_unique<TableCodePage>(static_cast<UINT>(codePage));
}

}  // namespace frx
