/*
 * Draws a single status line on the error stream and erases it again, using a carriage return and
 * an erase-to-end-of-line escape. FShown records whether a line is on screen, so Clear writes only
 * when there is something to remove.
 */
#include "cli/ProgressLine.h"

#include <cstdio>

namespace frx {

namespace {

// Long names are cut from the left: the file name matters more than its folders.
constexpr std::size_t kMaxNameLength = 50;

// For example, 125 seconds gives "2:05". Minutes are not folded into hours.
std::string Elapsed(std::chrono::steady_clock::duration d) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(d).count();
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

}  // namespace

ProgressLine::ProgressLine(std::ostream& err, bool enabled) : FErr(err), FEnabled(enabled) {}

void ProgressLine::Show(std::size_t done, std::size_t total, const std::string& current) {
    if (!FEnabled) return;
    std::string name = current;
    if (name.size() > kMaxNameLength) {
        // The last 50 bytes are kept, then UTF-8 continuation bytes (10xxxxxx) are skipped so the
        // cut starts at a character boundary. The kept part may therefore be shorter than 50
        // bytes.
        std::size_t from = name.size() - kMaxNameLength;
        while (from < name.size() && (static_cast<unsigned char>(name[from]) & 0xC0) == 0x80) ++from;
        name = "..." + name.substr(from);
    }
    // Returning to column zero and erasing the rest of the line keeps a shorter line from leaving
    // characters of the longer one behind.
    FErr << "\r\x1b[K" << done << '/' << total << "  " << Elapsed(std::chrono::steady_clock::now() - FStart) << "  "
         << name << std::flush;
    FShown = true;
}

void ProgressLine::Clear() {
    if (!FShown) return;
    FErr << "\r\x1b[K" << std::flush;
    FShown = false;
}

}  // namespace frx
