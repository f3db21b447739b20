#pragma once
// 8-bit Windows code pages to and from UTF-8.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace frx {

// Fonts with the symbol character set: bytes 0x20..0xFF stand for U+F020..U+F0FF.
inline constexpr int kSymbolCodePage = 42;

class SystemCodePage;

// Converts text of one Windows code page. Owns the system's converter, which is
// not thread-safe: a decoder belongs to one thread at a time.
class CodePageDecoder {
public:
    // Throws std::invalid_argument for a code page number it does not know, and
    // std::runtime_error when the system lacks the conversion.
    explicit CodePageDecoder(int codePage);
    ~CodePageDecoder();
    CodePageDecoder(CodePageDecoder&&) noexcept;
    CodePageDecoder& operator=(CodePageDecoder&&) noexcept;
    CodePageDecoder(const CodePageDecoder&) = delete;
    CodePageDecoder& operator=(const CodePageDecoder&) = delete;

    int CodePage() const { return codePage_; }

    // 8-bit text to UTF-8. Never fails: every byte that does not start a valid
    // character becomes U+FFFD and the text after it is still decoded.
    std::string Decode(std::string_view bytes) const;
    // UTF-8 to 8-bit text, best effort: characters the page lacks (and malformed
    // UTF-8) become '?'.
    std::string Encode(std::string_view utf8) const;

private:
    int codePage_;
    // False for the few pages that give some ASCII bytes another meaning.
    bool asciiIsIdentity_ = true;
    // Set for a single-byte page built into the program instead of the system's.
    const std::array<char16_t, 128>* highHalf_ = nullptr;
    std::unique_ptr<SystemCodePage> system_;
};

// The decoders of one conversion, created on first use.
class CodePages {
public:
    const CodePageDecoder& Get(int codePage);

private:
    std::map<int, CodePageDecoder> decoders_;
};

}  // namespace frx
