/*
 * Scans an SQL text once, left to right, and collects the names of its colon-prefixed parameter
 * markers. SkipText jumps over quoted literals and comments, so a colon inside them is never read
 * as a marker. The main loop then tests, in order, for a doubled colon, a quoted name and a plain
 * run of name characters.
 */
#include "fr3model/SqlParams.h"

namespace frx {

namespace {

bool IsQuote(char c) { return c == '\'' || c == '"' || c == '`'; }

bool IsNameChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '$';
}

// Position just past what starts at `pos` and cannot hold a marker: a quoted
// literal or a comment; `pos` itself when nothing of the kind starts there.
std::size_t SkipText(std::string_view sql, std::size_t pos) {
    // A literal ends at the next quote of the same kind, so 'it''s' is read as 'it' and then 's'.
    // A colon still never escapes it. An unclosed literal or comment runs to the end of the text.
    const char c = sql[pos];
    if (IsQuote(c)) {
        const std::size_t close = sql.find(c, pos + 1);
        return close == std::string_view::npos ? sql.size() : close + 1;
    }
    if (sql.substr(pos, 2) == "--") {
        const std::size_t eol = sql.find_first_of("\r\n", pos);
        return eol == std::string_view::npos ? sql.size() : eol;
    }
    if (sql.substr(pos, 2) == "/*") {
        const std::size_t close = sql.find("*/", pos + 2);
        return close == std::string_view::npos ? sql.size() : close + 2;
    }
    return pos;
}

}  // namespace

std::vector<std::string> frxSQLParamNames(std::string_view sql) {
    std::vector<std::string> names;
    std::size_t pos = 0;
    while (pos < sql.size()) {
        if (const std::size_t next = SkipText(sql, pos); next != pos) {
            pos = next;
            continue;
        }
        if (sql[pos] != ':') {
            ++pos;
            continue;
        }
        // This is tested before any name is read, so in x::int the cast is stepped over whole and
        // int is not taken for a name.
        if (sql.substr(pos, 2) == "::") {
            pos += 2;
            continue;
        }
        const std::size_t start = pos + 1;
        if (start < sql.size() && IsQuote(sql[start])) {
            const std::size_t close = sql.find(sql[start], start + 1);
            const std::size_t end = close == std::string_view::npos ? sql.size() : close;
            // An unclosed quoted name still yields its text up to the end, while an empty one such
            // as :"" yields nothing.
            if (end > start + 1) names.emplace_back(sql.substr(start + 1, end - start - 1));
            pos = end == sql.size() ? end : end + 1;
            continue;
        }
        std::size_t end = start;
        while (end < sql.size() && IsNameChar(sql[end])) ++end;
        // A colon with no name character after it, as in "a : b", adds nothing, and the scan
        // resumes right after it.
        if (end > start) names.emplace_back(sql.substr(start, end - start));
        pos = end;
    }
    return names;
}

}  // namespace frx
