/*
 * Scans from an opening '[', counting depth only outside quotes; each quote kind toggles only
 * while outside the other, so it is literal there.
 */
#include "converter/BracketedExpression.h"

namespace frx {

std::optional<BracketedExpression> FindBracketedExpression(std::string_view text, std::size_t start) {
    if (start >= text.size() || text[start] != '[') return std::nullopt;
    int depth = 0;
    bool outsideDouble = true;
    bool outsideSingle = true;
    for (std::size_t pos = start; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (outsideDouble && outsideSingle) {
            if (c == '[') ++depth;
            else if (c == ']') --depth;
        }
        if (outsideSingle && c == '"') outsideDouble = !outsideDouble;
        if (outsideDouble && c == '\'') outsideSingle = !outsideSingle;
        // The opening '[' makes depth 1, so "[a[b]]" returns at index 5, where depth first returns
        // to 0.
        if (depth == 0) return BracketedExpression{start, pos, text.substr(start + 1, pos - start - 1)};
    }
    return std::nullopt;  // unmatched: the caller leaves the text alone
}

}  // namespace frx
