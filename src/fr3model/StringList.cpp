#include "fr3model/StringList.h"

namespace frx {

// Converts between the line vector and one text block. Text puts CR LF after every line and
// SetText splits it again, so ["a", ""] becomes "a\r\n\r\n" and reads back as ["a", ""].
std::string TStringList::Text() const {
    std::string out;
    for (const auto& line : Lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

void TStringList::SetText(std::string_view text) {
    Lines.clear();
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\r' && c != '\n') continue;
        Lines.emplace_back(text.substr(start, i - start));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) Lines.emplace_back(text.substr(start));
}

}  // namespace frx
