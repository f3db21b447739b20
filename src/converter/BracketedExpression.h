#pragma once
// Locating one FR2 expression in square brackets.
#include <cstddef>
#include <optional>
#include <string_view>

namespace frx {

// Positions are byte offsets into UTF-8 text. Brackets and quotes are ASCII and
// never occur inside a multi-byte character, so they are never split.
struct BracketedExpression {
    std::size_t Start = 0;  // the opening "["
    std::size_t End = 0;    // the "]" that closes it
    std::string_view Inner;  // the text between them
};

// The expression whose "[" is at `start`. Brackets nest; inside a string in
// apostrophes or double quotes they do not count, and a quote of the other kind
// is an ordinary character there. None when `start` is not at a "[" or the
// bracket is never closed.
std::optional<BracketedExpression> FindBracketedExpression(std::string_view text, std::size_t start);

}  // namespace frx
