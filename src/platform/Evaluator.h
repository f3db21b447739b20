#pragma once
// Evaluating expressions at run time. The report engine's evaluator is
// platform; this is a small one of our own, enough for FR2 variable values:
// integers, floats, strings ('it''s', #13), arithmetic, comparison, Boolean
// operators, parentheses, and names of variables and data fields (Total,
// Table1."Amount", <Var Name>), read by the script grammar's settings.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/ScriptGrammar.h"
#include "platform/Value.h"

namespace frx {

// A syntax error, a name nothing resolves, or an operation the operands do not
// allow (dividing by zero, adding a Boolean).
class EEvaluationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ExpressionEvaluator {
public:
    virtual ~ExpressionEvaluator() = default;
    virtual TValue Evaluate(std::string_view expression) const = 0;
};

// The value of a name, or nullopt when it names nothing.
using NameLookup = std::function<std::optional<TValue>(std::string_view name)>;

// Operators as in Pascal, loosest first: comparisons (= <> < > <= >=); + - or
// xor; * / div mod and; unary not - +. A null operand makes the result null;
// an empty one counts as 0 or as empty text. Text + text concatenates; text
// meets a number as the number it spells. A set constructor of one element
// gives that element (sets are not modelled). A blank expression gives an
// empty value.
class SimpleEvaluator final : public ExpressionEvaluator {
public:
    SimpleEvaluator(NameLookup lookup, ScriptGrammar grammar)
        : FLookup(std::move(lookup)), FGrammar(std::move(grammar)) {}
    TValue Evaluate(std::string_view expression) const override;

private:
    NameLookup FLookup;
    ScriptGrammar FGrammar;
};

}  // namespace frx
