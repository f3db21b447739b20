// Code pages through glibc's iconv.
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/TextUtil.h"
#include "platform/SystemCodePage.h"
#include "platform/posix/PrivateUseCodes.h"

namespace frx {

namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";  // U+FFFD
// iconv_open reports failure by returning (iconv_t)-1, so handles are compared against this value.
const iconv_t kNoHandle = reinterpret_cast<iconv_t>(-1);

// iconv names to try, in order.
std::vector<std::string> IconvNames(int codePage) {
    // Any other page is named "CP" plus its number, e.g. 1252 becomes "CP1252"; for 950, BIG5 is
    // tried when CP950 cannot be opened.
    switch (codePage) {
        case 65001: return {"UTF-8"};
        case 1361: return {"JOHAB"};
        case 10000: return {"MACINTOSH"};
        case 950: return {"CP950", "BIG5"};
        default: return {"CP" + std::to_string(codePage)};
    }
}

// Reports one byte consumed, so decoding resumes at the byte after the rejected lead.
std::size_t ReplacementCharacter(std::string& out) {
    out += kReplacementUtf8;
    return 1;
}

// Consumes one whole UTF-8 sequence, so a three-byte character becomes a single '?'; a malformed
// byte is consumed alone, as NextCodePoint does.
std::size_t QuestionMark(std::string_view rest, std::string& out) {
    out += '?';
    if (rest.empty()) return 0;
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
    // the end) goes to rejected(rest, out), which appends what stands for it and
    // returns how many bytes of `rest` that covers.
    template <typename Rejected>
    std::string Convert(std::string_view input, Rejected rejected) {
        std::string out;
        out.reserve(input.size() + input.size() / 2);
        // Resets the handle's shift state so nothing left by an earlier conversion carries into
        // this input.
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        // iconv's signature takes a non-const char** for its input; it only reads through it.
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        while (inLeft > 0) {
            char buffer[1024];
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            // errno is saved at once, before the append below can change it.
            const bool failed = iconv(handle_, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1);
            const int error = errno;
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            // E2BIG only means the 1024-byte buffer filled up; the loop drains it and converts on
            // from where iconv stopped.
            if (!failed || error == E2BIG) continue;
            // EILSEQ is a sequence the page rejects, EINVAL one cut off at the end; any other
            // error is thrown.
            if (error != EILSEQ && error != EINVAL)
                throw std::system_error(error, std::generic_category(), "iconv");
            // Held-back output is flushed first so it lands before what stands for the rejected
            // sequence, keeping the text in order.
            Flush(out);
            // glibc's UHC decoder may step past a code before rejecting it: never skip beyond the end.
            const std::size_t skip = std::min(rejected({in, inLeft}, out), inLeft);
            in += skip;
            inLeft -= skip;
        }
        // Emits whatever a stateful page is still holding once all input has been consumed.
        Flush(out);
        return out;
    }

private:
    // Writes what a stateful page still holds back (CP1258 waits for combining
    // marks) and resets the shift state.
    void Flush(std::string& out) {
        // A single flush may not fit in 64 bytes, so it repeats while iconv reports E2BIG and
        // stops on success or any other error.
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

    // Owned: closed by the destructor, which is why copying is deleted.
    iconv_t handle_;
};

// Pairs one converter per direction; codePage_ selects the private-use mapping used for sequences
// iconv rejects.
class IconvCodePage : public SystemCodePage {
public:
    IconvCodePage(int codePage, iconv_t toUtf8, iconv_t fromUtf8)
        : codePage_(codePage), toUtf8_(toUtf8), fromUtf8_(fromUtf8) {}

    std::string Decode(std::string_view bytes) override {
        return toUtf8_.Convert(bytes, [this](std::string_view rest, std::string& out) -> std::size_t {
            // If two bytes remain and form a user-defined code, both become its Private Use
            // character, e.g. bytes AA A1 of page 936 give U+E000; otherwise one byte becomes
            // U+FFFD.
            if (rest.size() >= 2)
                if (const char32_t c = PrivateUseCharacter(codePage_, static_cast<unsigned char>(rest[0]),
                                                           static_cast<unsigned char>(rest[1]))) {
                    AppendUtf8(out, c);
                    return 2;
                }
            return ReplacementCharacter(out);
        });
    }

    std::string Encode(std::string_view utf8) override {
        return fromUtf8_.Convert(utf8, [this](std::string_view rest, std::string& out) -> std::size_t {
            std::size_t pos = 0;
            // The rejected code point is decoded; if the page has a user-defined code for it, the
            // lead byte and then the trail byte are written, e.g. U+E000 on page 936 gives AA A1.
            if (const unsigned bytes = rest.empty() ? 0 : PrivateUseBytes(codePage_, NextCodePoint(rest, pos))) {
                out += static_cast<char>(bytes >> 8);
                out += static_cast<char>(bytes & 0xFF);
                return pos;
            }
            return QuestionMark(rest, out);
        });
    }

private:
    int codePage_;
    Converter toUtf8_;
    Converter fromUtf8_;
};

}  // namespace

// Candidate names are tried in order, and a name is used only when both directions open; a
// half-opened pair is closed before the next name, and if none works the error cites the first
// name.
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
        return std::make_unique<IconvCodePage>(codePage, to, from);
    }
    throw std::runtime_error("code page " + std::to_string(codePage) + " (" + names.front() +
                             ") is not available on this system");
}

}  // namespace frx
