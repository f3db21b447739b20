#include "platform/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/Cp720.h"
#include "platform/TextUtil.h"
#include "platform/Unicode.h"

namespace frx {

namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";  // U+FFFD
const iconv_t kNoHandle = reinterpret_cast<iconv_t>(-1);

bool IsAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string AsciiBytes() {
    std::string s(128, '\0');
    for (int i = 0; i < 128; ++i) s[i] = static_cast<char>(i);
    return s;
}

// iconv names to try, in order; empty for a page number this program does not know.
std::vector<std::string> IconvNames(int codePage) {
    switch (codePage) {
        case 65001: return {"UTF-8"};
        case 1361: return {"JOHAB"};
        case 10000: return {"MACINTOSH"};
        case 950: return {"CP950", "BIG5"};
        case 437: case 737: case 775: case 850: case 852: case 855: case 857: case 858:
        case 860: case 861: case 862: case 863: case 864: case 865: case 866: case 869:
        case 874: case 932: case 936: case 949:
            return {"CP" + std::to_string(codePage)};
        default:
            if (codePage >= 1250 && codePage <= 1258) return {"CP" + std::to_string(codePage)};
            return {};
    }
}

std::size_t OneByte(std::string_view) { return 1; }

std::size_t Utf8CharacterLength(std::string_view rest) {
    std::size_t pos = 0;
    NextCodePoint(rest, pos);
    return pos;
}

std::string DecodeSymbol(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 3);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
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
        if (cp < 0x100 || (cp >= 0xF000 && cp <= 0xF0FF))
            out.push_back(static_cast<char>(cp & 0xFF));
        else
            out.push_back('?');
    }
    return out;
}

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
        const auto it = std::find(highHalf.begin(), highHalf.end(), cp);
        out.push_back(it != highHalf.end() ? static_cast<char>(0x80 + (it - highHalf.begin())) : '?');
    }
    return out;
}

}  // namespace

// One iconv handle and the loop that converts through it.
class CodePageDecoder::Converter {
public:
    explicit Converter(iconv_t handle) : handle_(handle) {}
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts the whole input. A sequence iconv rejects (or that is cut off at
    // the end) becomes `replacement`, and badLength(rest) bytes of it are skipped.
    std::string Convert(std::string_view input, std::string_view replacement,
                        std::size_t (*badLength)(std::string_view rest)) {
        std::string out;
        out.reserve(input.size() + input.size() / 2);
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        while (inLeft > 0) {
            char buffer[1024];
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const bool failed = iconv(handle_, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1);
            const int error = errno;
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            if (!failed || error == E2BIG) continue;
            if (error != EILSEQ && error != EINVAL)
                throw std::system_error(error, std::generic_category(), "iconv");
            Flush(out);
            out += replacement;
            const std::size_t skip = badLength({in, inLeft});
            in += skip;
            inLeft -= skip;
        }
        Flush(out);
        return out;
    }

private:
    // Writes what a stateful page still holds back (CP1258 waits for combining
    // marks) and resets the shift state.
    void Flush(std::string& out) {
        for (;;) {
            char buffer[64];
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const bool failed = iconv(handle_, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1);
            const int error = errno;
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            if (!failed || error != E2BIG) return;
        }
    }

    iconv_t handle_;
};

CodePageDecoder::CodePageDecoder(int codePage) : codePage_(codePage) {
    if (codePage == kSymbolCodePage) return;
    if (codePage == 720) {
        highHalf_ = &kCp720HighHalf;
        return;
    }
    const std::vector<std::string> names = IconvNames(codePage);
    if (names.empty()) throw std::invalid_argument("unknown code page " + std::to_string(codePage));
    for (const std::string& name : names) {
        const iconv_t to = iconv_open("UTF-8", name.c_str());
        if (to == kNoHandle) continue;
        const iconv_t from = iconv_open(name.c_str(), "UTF-8");
        if (from == kNoHandle) {
            iconv_close(to);
            continue;
        }
        toUtf8_ = std::make_unique<Converter>(to);
        fromUtf8_ = std::make_unique<Converter>(from);
        break;
    }
    if (!toUtf8_)
        throw std::runtime_error("code page " + std::to_string(codePage) + " (" + names.front() +
                                 ") is not available on this system");
    const std::string ascii = AsciiBytes();
    asciiIsIdentity_ = toUtf8_->Convert(ascii, kReplacementUtf8, OneByte) == ascii;
}

CodePageDecoder::~CodePageDecoder() = default;
CodePageDecoder::CodePageDecoder(CodePageDecoder&&) noexcept = default;
CodePageDecoder& CodePageDecoder::operator=(CodePageDecoder&&) noexcept = default;

std::string CodePageDecoder::Decode(std::string_view bytes) const {
    if (codePage_ == kSymbolCodePage) return DecodeSymbol(bytes);
    if (highHalf_) return DecodeWithTable(bytes, *highHalf_);
    if (asciiIsIdentity_ && IsAscii(bytes)) return std::string(bytes);
    return toUtf8_->Convert(bytes, kReplacementUtf8, OneByte);
}

std::string CodePageDecoder::Encode(std::string_view utf8) const {
    if (codePage_ == kSymbolCodePage) return EncodeSymbol(utf8);
    if (highHalf_) return EncodeWithTable(utf8, *highHalf_);
    if (asciiIsIdentity_ && IsAscii(utf8)) return std::string(utf8);
    return fromUtf8_->Convert(utf8, "?", Utf8CharacterLength);
}

const CodePageDecoder& CodePages::Get(int codePage) {
    auto it = decoders_.find(codePage);
    if (it == decoders_.end()) it = decoders_.try_emplace(codePage, codePage).first;
    return it->second;
}

}  // namespace frx
