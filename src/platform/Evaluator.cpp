/*
 * Evaluates one report expression by recursive descent, straight to a value and without a syntax
 * tree. The Parser goes from Relation through Additive and Multiplicative down to Unary and
 * Primary, so comparisons bind loosest and "and" binds with "*". Names go to the caller's lookup,
 * and the grammar decides how brackets and sets are read. The helper operations pass TNull
 * through, turn text into numbers when needed, and keep integers until an overflow or a division
 * needs a float. Every type error throws EEvaluationError.
 */
#include "platform/Evaluator.h"

#include <charconv>
#include <cctype>
#include <functional>
#include <string>

#include "platform/FloatText.h"
#include "platform/TextUtil.h"

namespace frx {

namespace {

using Int = std::int64_t;

// Deeper nesting than any template needs; bounds the parser's recursion.
constexpr int kMaxDepth = 200;

[[noreturn]] void Fail(const std::string& message) { throw EEvaluationError(message); }

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameChar(char c) { return IsLetter(c) || IsDigit(c); }

// A number operand: integers stay integers until an operation needs a float.
struct Number {
    bool IsInt;
    Int I;
    double D;
    double AsDouble() const { return IsInt ? static_cast<double>(I) : D; }
};

std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The whole trimmed text must parse as an integer to stay one. For example, " 42 " gives integer
// 42, "4.5" goes on to TextToFloat, and an empty string fails the integer test, so its result
// rests on TextToFloat.
std::optional<Number> TextNumber(std::string_view text) {
    const std::string_view trimmed = TrimSpaces(text);
    Int i = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), i);
    if (error == std::errc() && end == trimmed.data() + trimmed.size() && !trimmed.empty()) return Number{true, i, 0};
    if (const auto d = TextToFloat(trimmed)) return Number{false, 0, *d};
    return std::nullopt;
}

Number ToNumber(const TValue& v, std::string_view operation) {
    struct Visitor {
        // The empty value counts as 0. Null and Booleans are not numbers, and text is parsed by
        // TextNumber.
        std::optional<Number> operator()(std::monostate) const { return Number{true, 0, 0}; }
        std::optional<Number> operator()(TNull) const { return std::nullopt; }
        std::optional<Number> operator()(Int i) const { return Number{true, i, 0}; }
        std::optional<Number> operator()(double d) const { return Number{false, 0, d}; }
        std::optional<Number> operator()(bool) const { return std::nullopt; }
        std::optional<Number> operator()(const std::string& s) const { return TextNumber(s); }
    };
    if (const auto n = std::visit(Visitor{}, v.Raw())) return *n;
    // The message names both the value and the operation that needed a number.
    Fail("\"" + v.ToText() + "\" is no number for " + std::string(operation));
}

TValue FromDouble(double d) { return TValue(d); }

// Integer arithmetic that overflows goes on in floating point.
template <class IntOp, class FloatOp>
TValue Arithmetic(const TValue& a, const TValue& b, std::string_view name, IntOp intOp, FloatOp floatOp) {
    const Number x = ToNumber(a, name), y = ToNumber(b, name);
    if (x.IsInt && y.IsInt) {
        Int result;
        // intOp returns true on overflow, as the compiler builtins do. Both operands then go
        // through floatOp instead, so INT64_MAX + 1 becomes a double.
        if (!intOp(x.I, y.I, &result)) return TValue(result);
    }
    return FromDouble(floatOp(x.AsDouble(), y.AsDouble()));
}

bool IsTextLike(const TValue& v) { return v.IsText() || v.IsEmpty(); }

TValue Add(const TValue& a, const TValue& b) {
    if (a.IsNull() || b.IsNull()) return TNull{};
    // Concatenation needs at least one text and no number or Boolean on either side. For example,
    // 'a' + empty gives 'a', but '1' + 2 goes to Arithmetic and gives 3.
    if ((a.IsText() || b.IsText()) && IsTextLike(a) && IsTextLike(b)) return TValue(a.ToText() + b.ToText());
    return Arithmetic(a, b, "+", [](Int x, Int y, Int* r) { return __builtin_add_overflow(x, y, r); },
                      [](double x, double y) { return x + y; });
}

TValue Subtract(const TValue& a, const TValue& b) {
    if (a.IsNull() || b.IsNull()) return TNull{};
    return Arithmetic(a, b, "-", [](Int x, Int y, Int* r) { return __builtin_sub_overflow(x, y, r); },
                      [](double x, double y) { return x - y; });
}

TValue Multiply(const TValue& a, const TValue& b) {
    if (a.IsNull() || b.IsNull()) return TNull{};
    return Arithmetic(a, b, "*", [](Int x, Int y, Int* r) { return __builtin_mul_overflow(x, y, r); },
                      [](double x, double y) { return x * y; });
}

TValue Divide(const TValue& a, const TValue& b) {
    if (a.IsNull() || b.IsNull()) return TNull{};
    // Division is always in floating point, so 7 / 2 gives 3.5.
    const double x = ToNumber(a, "/").AsDouble(), y = ToNumber(b, "/").AsDouble();
    if (y == 0) Fail("Division by zero");
    return FromDouble(x / y);
}

TValue IntegerDivide(const TValue& a, const TValue& b, bool remainder) {
    if (a.IsNull() || b.IsNull()) return TNull{};
    const char* name = remainder ? "mod" : "div";
    const Number x = ToNumber(a, name), y = ToNumber(b, name);
    if (!x.IsInt || !y.IsInt) Fail(std::string(name) + " needs integers");
    if (y.I == 0) Fail("Division by zero");
    // Any x mod -1 is 0, and x div -1 goes through Subtract, so INT64_MIN turns into a double
    // instead of being divided directly.
    if (y.I == -1) return remainder ? TValue(Int{0}) : Subtract(Int{0}, x.I);  // INT64_MIN div -1 overflows
    // C++ division truncates toward zero, so -7 div 2 is -3 and -7 mod 2 is -1.
    return TValue(remainder ? x.I % y.I : x.I / y.I);
}

// Negation is computed as 0 - a, so the text '5' negates to -5 and INT64_MIN becomes a double.
TValue Negate(const TValue& a) { return a.IsNull() ? TValue(TNull{}) : Subtract(Int{0}, a); }

// -1, 0 or 1.
int Order(const TValue& a, const TValue& b) {
    // Booleans order false before true and compare with nothing else. Text compares through
    // std::string::compare when one side is text and the other is text or empty. All other values
    // become numbers, compared as integers when both sides are integers.
    const auto* x = std::get_if<bool>(&a.Raw());
    const auto* y = std::get_if<bool>(&b.Raw());
    if (x && y) return int{*x} - int{*y};
    if (x || y) Fail("Booleans compare only with Booleans");
    if ((a.IsText() || b.IsText()) && IsTextLike(a) && IsTextLike(b)) {
        const int c = a.ToText().compare(b.ToText());
        return (c > 0) - (c < 0);
    }
    const Number m = ToNumber(a, "a comparison"), n = ToNumber(b, "a comparison");
    if (m.IsInt && n.IsInt) return (m.I > n.I) - (m.I < n.I);
    return (m.AsDouble() > n.AsDouble()) - (m.AsDouble() < n.AsDouble());
}

template <class BoolOp, class IntOp>
TValue Logic(const TValue& a, const TValue& b, std::string_view name, BoolOp boolOp, IntOp intOp) {
    if (a.IsNull() || b.IsNull()) return TNull{};
    // Booleans give logical results and integers give bitwise ones: 6 and 3 gives 2, and true or
    // false gives true. A Boolean mixed with an integer fails.
    const auto* x = std::get_if<bool>(&a.Raw());
    const auto* y = std::get_if<bool>(&b.Raw());
    if (x && y) return TValue(boolOp(*x, *y));
    const auto* i = std::get_if<Int>(&a.Raw());
    const auto* j = std::get_if<Int>(&b.Raw());
    if (i && j) return TValue(intOp(*i, *j));
    Fail(std::string(name) + " needs two Booleans or two integers");
}

TValue Not(const TValue& a) {
    if (a.IsNull()) return TNull{};
    if (const auto* b = std::get_if<bool>(&a.Raw())) return TValue(!*b);
    // An integer operand is inverted bit by bit, so not 0 gives -1.
    if (const auto* i = std::get_if<Int>(&a.Raw())) return TValue(~*i);
    Fail("not needs a Boolean or an integer");
}

class Parser {
public:
    Parser(std::string_view text, const NameLookup& lookup, const ScriptGrammar& grammar, int depth)
        : FText(text), FLookup(lookup), FGrammar(grammar), FDepth(depth) {}

    TValue Whole() {
        TValue value = Relation();
        SkipBlanks();
        // Anything other than blanks left after a complete expression is an error.
        if (FPos < FText.size()) Fail("Unexpected \"" + std::string(FText.substr(FPos)) + "\"");
        return value;
    }

private:
    TValue Relation() {
        TValue left = Additive();
        for (;;) {
            SkipBlanks();
            int op;  // which comparison: the order results it accepts
            // The two-character operators are tried first, so "<=" is not read as "<" followed by
            // "=".
            if (Match("<=")) op = 0b011;
            else if (Match(">=")) op = 0b110;
            else if (Match("<>")) op = 0b101;
            else if (Match("=")) op = 0b010;
            else if (Match("<")) op = 0b001;
            else if (Match(">")) op = 0b100;
            else return left;
            const TValue right = Additive();
            // A null on either side makes the comparison null, and any further comparison in the
            // chain also stays null.
            if (left.IsNull() || right.IsNull()) {
                left = TNull{};
                continue;
            }
            // Order gives -1, 0 or 1, so shifting by Order + 1 selects a bit. For 3 >= 2, Order is
            // 1 and 0b110 >> 2 is 1, which gives true. Comparisons chain from the left, so 1 < 2 <
            // 3 compares true with 3 and fails.
            left = TValue(((op >> (Order(left, right) + 1)) & 1) != 0);
        }
    }

    TValue Additive() {
        TValue left = Multiplicative();
        for (;;) {
            SkipBlanks();
            if (Match("+")) left = Add(left, Multiplicative());
            else if (Match("-")) left = Subtract(left, Multiplicative());
            else if (MatchWord("or")) left = Logic(left, Multiplicative(), "or", std::logical_or<>(), std::bit_or<>());
            else if (MatchWord("xor")) left = Logic(left, Multiplicative(), "xor", std::not_equal_to<>(), std::bit_xor<>());
            else return left;
        }
    }

    TValue Multiplicative() {
        TValue left = Unary();
        for (;;) {
            SkipBlanks();
            if (Match("*")) left = Multiply(left, Unary());
            else if (Match("/")) left = Divide(left, Unary());
            else if (MatchWord("div")) left = IntegerDivide(left, Unary(), false);
            else if (MatchWord("mod")) left = IntegerDivide(left, Unary(), true);
            else if (MatchWord("and")) left = Logic(left, Unary(), "and", std::logical_and<>(), std::bit_and<>());
            else return left;
        }
    }

    TValue Unary() {
        // Each Unary call counts one level toward kMaxDepth, and so does each parenthesis, since
        // Primary goes back through Relation to Unary. The guard gives the level back when the
        // call returns.
        Deeper guard(*this);
        SkipBlanks();
        if (MatchWord("not")) return Not(Unary());
        if (Match("-")) return Negate(Unary());
        // Unary plus is 0 + a. It turns numeric text into a number but fails for text that is not
        // a number.
        if (Match("+")) return Add(Int{0}, Unary());
        return Primary();
    }

    TValue Primary() {
        SkipBlanks();
        if (FPos >= FText.size()) Fail("Expression ends early");
        const char c = FText[FPos];
        // '$' starts a hexadecimal integer and '#' starts a character code.
        if (IsDigit(c) || c == '$') return NumberLiteral();
        if (c == '\'' || c == '#') return StringLiteral();
        if (Match("(")) {
            TValue value = Relation();
            Expect(')');
            return value;
        }
        // '[' is tested before SetOpen, so when brackets are expressions a set cannot open with
        // '['.
        if (c == '[' && FGrammar.BracketedTextIsExpression) return BracketedExpression();
        if (c == FGrammar.SetOpen) return SetConstructor();
        if (c == '<') return Reference();
        if (IsLetter(c)) {
            // true and false are matched as whole words, so trueValue is still read as a name.
            if (MatchWord("true")) return TValue(true);
            if (MatchWord("false")) return TValue(false);
            return NameValue();
        }
        Fail("Unexpected \"" + std::string(FText.substr(FPos)) + "\"");
    }

    TValue NumberLiteral() {
        const std::size_t start = FPos;
        if (Match("$")) {
            while (FPos < FText.size() && std::isxdigit(static_cast<unsigned char>(FText[FPos]))) ++FPos;
            Int value = 0;
            // A '$' with no hex digits, or too many digits for 64 bits, makes from_chars fail and
            // gives "Bad number".
            const auto [end, error] = std::from_chars(FText.data() + start + 1, FText.data() + FPos, value, 16);
            if (error != std::errc() || end != FText.data() + FPos) Fail("Bad number \"" + std::string(FText.substr(start, FPos - start)) + "\"");
            return TValue(value);
        }
        bool isFloat = false;
        SkipDigits();
        // A dot counts only when a digit follows it, so in "1." the dot is left unread.
        if (FPos + 1 < FText.size() && FText[FPos] == '.' && IsDigit(FText[FPos + 1])) {
            isFloat = true;
            ++FPos;
            SkipDigits();
        }
        if (FPos < FText.size() && (FText[FPos] == 'e' || FText[FPos] == 'E')) {
            std::size_t exponent = FPos + 1;
            if (exponent < FText.size() && (FText[exponent] == '+' || FText[exponent] == '-')) ++exponent;
            // An 'e' with no digits after it, as in 2e, is left unread here instead of failing.
            if (exponent < FText.size() && IsDigit(FText[exponent])) {
                isFloat = true;
                FPos = exponent;
                SkipDigits();
            }
        }
        const std::string_view literal = FText.substr(start, FPos - start);
        const auto number = TextNumber(literal);
        if (!number) Fail("Bad number \"" + std::string(literal) + "\"");
        // Integer text too large for 64 bits fails from_chars inside TextNumber, so its result
        // comes from TextToFloat.
        if (!isFloat && number->IsInt) return TValue(number->I);
        return TValue(number->AsDouble());
    }

    // Quoted pieces ('' inside stands for ') and character codes (#13) side by side.
    TValue StringLiteral() {
        std::string text;
        for (;;) {
            if (Match("'")) {
                for (;;) {
                    if (FPos >= FText.size()) Fail("Unterminated string");
                    const char c = FText[FPos++];
                    if (c != '\'') {
                        text += c;
                    } else if (Match("'")) {
                        text += '\'';
                    } else {
                        break;
                    }
                }
            } else if (Match("#")) {
                const std::size_t start = FPos;
                SkipDigits();
                std::uint32_t code = 0;
                const auto [end, error] = std::from_chars(FText.data() + start, FText.data() + FPos, code);
                // No digits, an overflow, or a code above U+10FFFF fails.
                if (start == FPos || error != std::errc() || code > 0x10FFFF) Fail("Bad character code");
                AppendUtf8(text, static_cast<char32_t>(code));
            } else {
                return TValue(std::move(text));
            }
        }
    }

    // Total, Table1."Amount", Form1.Table1.Amount, COLUMN#.
    TValue NameValue() {
        const std::size_t start = FPos;
        SkipName();
        // Dots join name parts only when a letter or a double quote follows. A quoted part ends
        // the name, and the quotes are passed to the lookup as part of it.
        while (FPos + 1 < FText.size() && FText[FPos] == '.') {
            const char next = FText[FPos + 1];
            if (IsLetter(next)) {
                ++FPos;
                SkipName();
            } else if (next == '"') {
                const std::size_t close = FText.find('"', FPos + 2);
                if (close == std::string_view::npos) Fail("Unterminated field name");
                FPos = close + 1;
                break;
            } else {
                break;
            }
        }
        return Lookup(FText.substr(start, FPos - start));
    }

    // <Name>: a name that may hold blanks and dots.
    TValue Reference() {
        // There is no nesting: the first '>' closes the name, and the text between is passed to
        // the lookup untrimmed.
        const std::size_t close = FText.find('>', FPos);
        if (close == std::string_view::npos) Fail("Unterminated <name>");
        const std::string_view name = FText.substr(FPos + 1, close - FPos - 1);
        FPos = close + 1;
        return Lookup(name);
    }

    // [text]: a name as FR2 writes it (blanks allowed), or else an expression.
    TValue BracketedExpression() {
        const std::size_t close = MatchingBracket();
        const std::string_view inner = FText.substr(FPos + 1, close - FPos - 1);
        FPos = close + 1;
        // The trimmed text is first tried as a name, so [Total Sum] finds a variable that contains
        // a blank. Only when the lookup fails is it parsed as an expression, by a new parser that
        // starts one level deeper.
        if (auto value = FLookup(TrimSpaces(inner))) return *value;
        return Parser(inner, FLookup, FGrammar, FDepth + 1).Whole();
    }

    TValue SetConstructor() {
        ++FPos;
        std::size_t count = 0;
        TValue element;
        SkipBlanks();
        // SetClose is one char, which is matched through a one-character view over it.
        if (!Match(std::string_view(&FGrammar.SetClose, 1))) {
            do {
                element = Relation();
                ++count;
                SkipBlanks();
            } while (Match(","));
            Expect(FGrammar.SetClose);
        }
        // Only a one-element set is a value, and that value is the element itself. An empty set,
        // or one with two elements, fails.
        if (count != 1) Fail("A set of " + std::to_string(count) + " elements is not a value");
        return element;
    }

    TValue Lookup(std::string_view name) {
        if (auto value = FLookup(name)) return *value;
        Fail("Unknown variable \"" + std::string(name) + "\"");
    }

    // Position of the "]" closing the "[" at the current position; brackets
    // inside quotes do not count.
    std::size_t MatchingBracket() const {
        // Depth counts '[' from the opening one. A single or double quote hides brackets until the
        // same mark closes it, so [a[']']] closes at its last ']'.
        int depth = 0;
        char quote = 0;
        for (std::size_t i = FPos; i < FText.size(); ++i) {
            const char c = FText[i];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '\'' || c == '"') {
                quote = c;
            } else if (c == '[') {
                ++depth;
            } else if (c == ']' && --depth == 0) {
                return i;
            }
        }
        Fail("Unterminated [");
    }

    void SkipBlanks() {
        while (FPos < FText.size() && (FText[FPos] == ' ' || FText[FPos] == '\t' || FText[FPos] == '\r' || FText[FPos] == '\n'))
            ++FPos;
    }
    void SkipDigits() {
        while (FPos < FText.size() && IsDigit(FText[FPos])) ++FPos;
    }
    void SkipName() {
        while (FPos < FText.size() && IsNameChar(FText[FPos])) ++FPos;
        if (FPos < FText.size() && FText[FPos] == '#') ++FPos;  // Page#, COLUMN#
    }
    bool Match(std::string_view token) {
        // substr stops at the end of the text, so a token that would run past it never matches.
        if (FText.substr(FPos, token.size()) != token) return false;
        FPos += token.size();
        return true;
    }
    // A word operator: not when it only begins a longer name.
    bool MatchWord(std::string_view word) {
        const std::string_view here = FText.substr(FPos, word.size());
        if (here.size() != word.size() || !SameTextAscii(here, word)) return false;
        // A following name character blocks the match, so "or" does not match the start of order.
        if (FPos + word.size() < FText.size() && IsNameChar(FText[FPos + word.size()])) return false;
        FPos += word.size();
        return true;
    }
    void Expect(char c) {
        SkipBlanks();
        if (!Match(std::string_view(&c, 1))) Fail(std::string("\"") + c + "\" expected");
    }

    // The depth rises on entry and falls on every exit once the guard is built, including an
    // exception out of the nested call.
    struct Deeper {
        explicit Deeper(Parser& p) : P(p) {
            if (++P.FDepth > kMaxDepth) Fail("Expression nested too deeply");
        }
        ~Deeper() { --P.FDepth; }
        Parser& P;
    };

    std::string_view FText;
    // These are references to the caller's lookup and grammar, so the parser must not outlive
    // them.
    const NameLookup& FLookup;
    const ScriptGrammar& FGrammar;
    // FDepth starts at the value passed in, so nested bracket parsers share one depth limit.
    int FDepth;
    std::size_t FPos = 0;
};

}  // namespace

TValue SimpleEvaluator::Evaluate(std::string_view expression) const {
    // Empty or blank text evaluates to a default-constructed TValue instead of failing.
    if (expression.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};
    return Parser(expression, FLookup, FGrammar, 0).Whole();
}

}  // namespace frx
