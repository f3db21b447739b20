#include <array>
#include <cctype>
#include <vector>

#include "converter/ConvertState.h"
#include "converter/Passes.h"
#include "fr3model/Bands.h"
#include "fr3model/Memo.h"
#include "fr3model/Report.h"
#include "platform/TextUtil.h"

namespace frx {

namespace {

// FR3 computes these itself and wants the fields of their arguments in angle brackets.
constexpr std::array<std::string_view, 5> kAggregates = {"SUM", "AVG", "MIN", "MAX", "COUNT"};

// Brackets, quotes and operators are ASCII and never inside a multi-byte character;
// other bytes of a multi-byte character count as letters.
bool IsNameChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || std::isalnum(u) || c == '_' || c == '.';
}

bool IsQuote(char c) { return c == '\'' || c == '"'; }

// Position of the quote that closes the one at `open`, or npos.
std::size_t ClosingQuote(std::string_view text, std::size_t open) { return text.find(text[open], open + 1); }

// Position of the bracket that closes the pair opened at `open`, quoted text
// skipped, or npos when the pair is not closed.
std::size_t ClosingBracket(std::string_view text, std::size_t open, char opening, char closing) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (IsQuote(c)) {
            i = ClosingQuote(text, i);
            if (i == std::string_view::npos) return i;
        } else if (c == opening) {
            ++depth;
        } else if (c == closing && --depth == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

// A field or variable: no operator and no bracket outside quotes.
bool IsReference(std::string_view inner) {
    if (inner.find_first_not_of(' ') == std::string_view::npos) return false;
    for (std::size_t i = 0; i < inner.size(); ++i) {
        if (IsQuote(inner[i])) {
            i = ClosingQuote(inner, i);
            if (i == std::string_view::npos) return false;
        } else if (std::string_view("+-*/()<>=,^&|![]").find(inner[i]) != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

// Copies the quoted text at `i` (or the rest of an unclosed one) and returns the position after it.
std::size_t CopyQuoted(std::string& out, std::string_view text, std::size_t i) {
    const std::size_t close = ClosingQuote(text, i);
    const std::size_t end = close == std::string_view::npos ? text.size() : close + 1;
    out.append(text.substr(i, end - i));
    return end;
}

// Arguments of an aggregate: each bracketed reference in angle brackets, each
// bracketed sub-expression in parentheses, at any depth.
void AppendArguments(std::string& out, std::string_view args) {
    for (std::size_t i = 0; i < args.size();) {
        if (IsQuote(args[i])) {
            i = CopyQuoted(out, args, i);
            continue;
        }
        const std::size_t close = args[i] == '[' ? ClosingBracket(args, i, '[', ']') : std::string_view::npos;
        if (close == std::string_view::npos) {
            out += args[i++];
            continue;
        }
        const std::string_view inner = args.substr(i + 1, close - i - 1);
        if (IsReference(inner)) {
            out += '<';
            out.append(inner);
            out += '>';
        } else {
            out += '(';
            AppendArguments(out, inner);
            out += ')';
        }
        i = close + 1;
    }
}

bool IsAggregate(std::string_view name) {
    for (std::string_view aggregate : kAggregates)
        if (SameTextAscii(name, aggregate)) return true;
    return false;
}

// An expression of the memo with the arguments of each aggregate call converted;
// everything else, nested brackets included, stays for the run-time layer.
void AppendExpression(std::string& out, std::string_view expr) {
    for (std::size_t i = 0; i < expr.size();) {
        if (IsQuote(expr[i])) {
            i = CopyQuoted(out, expr, i);
            continue;
        }
        if (!IsNameChar(expr[i])) {
            out += expr[i++];
            continue;
        }
        std::size_t end = i;
        while (end < expr.size() && IsNameChar(expr[end])) ++end;
        const std::string_view name = expr.substr(i, end - i);
        std::size_t open = end;
        while (open < expr.size() && expr[open] == ' ') ++open;
        const std::size_t close = IsAggregate(name) && open < expr.size() && expr[open] == '('
                                      ? ClosingBracket(expr, open, '(', ')')
                                      : std::string_view::npos;
        if (close == std::string_view::npos) {
            out.append(name);
            i = end;
            continue;
        }
        out.append(expr.substr(i, open + 1 - i));
        AppendArguments(out, expr.substr(open + 1, close - open - 1));
        out += ')';
        i = close + 1;
    }
}

}  // namespace

std::string FirstNestedPairToAngles(std::string_view text) {
    std::string out(text);
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '[') {
            open.push_back(i);
        } else if (out[i] == ']' && !open.empty()) {
            const std::size_t start = open.back();
            open.pop_back();
            if (open.empty()) continue;
            out[start] = '<';
            out[i] = '>';
            break;
        }
    }
    return out;
}

std::string AggregateArgumentsToFR3(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Text outside brackets is printed as it stands, quotes and all.
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t close = text[i] == '[' ? ClosingBracket(text, i, '[', ']') : std::string_view::npos;
        if (close == std::string_view::npos) {
            out += text[i++];
            continue;
        }
        out += '[';
        AppendExpression(out, text.substr(i + 1, close - i - 1));
        out += ']';
        i = close + 1;
    }
    return out;
}

void ConvertAggregateArguments(TfrxConvertState& state) {
    for (TfrxComponent* object : state.Report.AllObjects()) {
        auto* memo = frxCast<TfrxMemoView>(object);
        // A memo without expressions prints its brackets.
        if (!memo || !memo->AllowExpressions) continue;
        // Kept in UTF-8: a round trip through the 8-bit code page would lose the
        // characters it lacks (text decoded with a font's own code page).
        const std::string text = memo->Text();
        if (text.find('[') == std::string::npos) continue;
        std::string converted = text;
        // Footer totals have always had their first nested pair turned: templates
        // converted before keep that result.
        if (frxCast<TfrxFooter>(memo->Parent()) && text.find("SUM") != std::string::npos)
            converted = FirstNestedPairToAngles(converted);
        converted = AggregateArgumentsToFR3(converted);
        if (converted == text) continue;
        memo->SetText(converted);
        std::string shown;
        for (const std::string& line : memo->Memo().Lines) shown += (shown.empty() ? "" : " ") + line;
        LogNote(state, memo->Name() + ": brackets in aggregate arguments put in FR3 form: " + shown);
    }
}

}  // namespace frx
