// Code pages through glibc's iconv.
#include <iconv.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/TextUtil.h"
#include "platform/SystemCodePage.h"

namespace frx {

namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";  // U+FFFD
const iconv_t kNoHandle = reinterpret_cast<iconv_t>(-1);

// iconv names to try, in order.
std::vector<std::string> IconvNames(int codePage) {
    switch (codePage) {
        case 65001: return {"UTF-8"};
        case 1361: return {"JOHAB"};
        case 10000: return {"MACINTOSH"};
        case 950: return {"CP950", "BIG5"};
        default: return {"CP" + std::to_string(codePage)};
    }
}

std::size_t OneByte(std::string_view) { return 1; }

std::size_t Utf8CharacterLength(std::string_view rest) {
    std::size_t pos = 0;
    NextCodePoint(rest, pos);
    return pos;
}

// One iconv handle and the loop that converts through it.
class Converter {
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

class IconvCodePage : public SystemCodePage {
public:
    IconvCodePage(iconv_t toUtf8, iconv_t fromUtf8) : toUtf8_(toUtf8), fromUtf8_(fromUtf8) {}

    std::string Decode(std::string_view bytes) override { return toUtf8_.Convert(bytes, kReplacementUtf8, OneByte); }
    std::string Encode(std::string_view utf8) override { return fromUtf8_.Convert(utf8, "?", Utf8CharacterLength); }

private:
    Converter toUtf8_;
    Converter fromUtf8_;
};

}  // namespace

std::unique_ptr<SystemCodePage> OpenSystemCodePage(int codePage) {
    const std::vector<std::string> names = IconvNames(codePage);
    for (const std::string& name : names) {
        const iconv_t to = iconv_open("UTF-8", name.c_str());
        if (to == kNoHandle) continue;
        const iconv_t from = iconv_open(name.c_str(), "UTF-8");
        if (from == kNoHandle) {
            iconv_close(to);
            continue;
        }
        return std::make_unique<IconvCodePage>(to, from);
    }
    throw std::runtime_error("code page " + std::to_string(codePage) + " (" + names.front() +
                             ") is not available on this system");
}

}  // namespace frx
