#pragma once
// The operating system's own conversion of one code page, behind CodePageDecoder.
// Each system has its own implementation (iconv on POSIX systems, the code page
// functions on Windows); both must give the same text for the same bytes.
#include <memory>
#include <string>
#include <string_view>

namespace frx {

class SystemCodePage {
public:
    virtual ~SystemCodePage() = default;
    // 8-bit text to UTF-8: every byte that does not start a valid character
    // becomes U+FFFD and the text after it is still decoded.
    virtual std::string Decode(std::string_view bytes) = 0;
    // UTF-8 to 8-bit text: characters the page lacks (and malformed UTF-8) become '?'.
    virtual std::string Encode(std::string_view utf8) = 0;
};

// A converter for a code page number CodePageDecoder knows; throws
// std::runtime_error when the system lacks the conversion.
std::unique_ptr<SystemCodePage> OpenSystemCodePage(int codePage);

}  // namespace frx
