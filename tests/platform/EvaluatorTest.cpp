/*
 * Exercises SimpleEvaluator against a fixed table of names: literal values, operators, mixed
 * types, name forms, error messages, a second grammar and deep nesting. Every expression goes
 * through Eval, which builds a fresh evaluator whose look-up searches kNames, so each case stands
 * alone. Results are compared as TValue, which keeps integer, float, string, Boolean, null and
 * empty apart, so 3.5 against 3, or TNull against an empty value, count as different outcomes.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/Evaluator.h"

namespace frx {
namespace {

// Keys match only exactly as written, including quotes, dots, '#' and blanks. Missing holds a null
// that spreads through arithmetic and comparison, while Nothing holds an empty TValue that drops
// out of an operation, as 'Missing + 1' and 'Nothing + 1' show.
const std::map<std::string, TValue> kNames = {
    {"Total", TValue(5)},
    {"Rate", TValue(0.5)},
    {"Title", TValue("Sum")},
    {"Missing", TValue(TNull{})},
    {"Nothing", TValue()},
    {"Flag", TValue(true)},
    {"Table1.\"Amount\"", TValue(12)},
    {"Form1.Table1.Amount", TValue(7)},
    {"COLUMN#", TValue(2)},
    {"My Var", TValue("blank name")},
};

// The look-up returns nullopt for any name not in kNames, and the evaluator reports that as an
// unknown variable. The comparison is case-sensitive, so 'total' fails where 'Total' succeeds.
TValue Eval(std::string_view expression, ScriptGrammar grammar = {}) {
    SimpleEvaluator evaluator(
        [](std::string_view name) -> std::optional<TValue> {
            for (const auto& [known, value] : kNames)
                if (known == name) return value;
            return std::nullopt;
        },
        std::move(grammar));
    return evaluator.Evaluate(expression);
}

// Sets are enclosed in backquotes here, and text in square brackets is read as an expression. So
// '[Total] + 1' gives 6 under this grammar, while the built-in grammar reads '[Total]' as a
// one-element set.
ScriptGrammar FR2Grammar() {
    ScriptGrammar g;
    g.SetOpen = g.SetClose = '`';
    g.BracketedTextIsExpression = true;
    g.VariableDeclaration = 0;
    return g;
}

// Worked examples of type rules: '9223372036854775807 + 1' goes past the largest 64-bit integer
// and comes out as the double 9223372036854775808.0 instead of wrapping. '2' + 3 gives the integer
// 5, and 7 / 2 gives a double while 7 div 2 stays an integer.
TEST(SimpleEvaluator, Values) {
    const struct {
        const char* Expression;
        TValue Expected;
    } cases[] = {
        {"42", TValue(42)},
        {"1.5e2", TValue(150.0)},
        {"$FF", TValue(255)},
        {"'it''s'", TValue("it's")},
        {"'a'#13#10'b'", TValue("a\r\nb")},
        {"2 + 3 * 4", TValue(14)},
        {"(2 + 3) * 4", TValue(20)},
        {"7 / 2", TValue(3.5)},
        {"7 div 2", TValue(3)},
        {"-7 mod 3", TValue(-1)},
        {"- -3", TValue(3)},
        {"9223372036854775807 + 1", TValue(9223372036854775808.0)},
        {"'a' + 'b'", TValue("ab")},
        {"'2' + 3", TValue(5)},
        {"3 = 3.0", TValue(true)},
        {"'abc' < 'abd'", TValue(true)},
        {"2 <> 2", TValue(false)},
        {"1 <= 1", TValue(true)},
        {"1 >= 2", TValue(false)},
        {"not Flag", TValue(false)},
        {"(1 < 2) and (2 < 3)", TValue(true)},
        {"Flag or false", TValue(true)},
        {"6 and 3", TValue(2)},
        {"Total * 2", TValue(10)},
        {"Rate + Total", TValue(5.5)},
        {"Title + '!'", TValue("Sum!")},
        {"Table1.\"Amount\" + 1", TValue(13)},
        {"Form1.Table1.Amount", TValue(7)},
        {"COLUMN# * 10", TValue(20)},
        {"<My Var>", TValue("blank name")},
        {"<Table1.\"Amount\">", TValue(12)},
        {"Missing + 1", TValue(TNull{})},
        {"Missing = 1", TValue(TNull{})},
        {"Nothing + 1", TValue(1)},
        {"Nothing + 'x'", TValue("x")},
        {"  ", TValue()},
        {"[Total]", TValue(5)},  // a set of one element under the built-in grammar
    };
    for (const auto& k : cases) {
        EXPECT_EQ(Eval(k.Expression), k.Expected) << k.Expression;
    }
}

TEST(SimpleEvaluator, Errors) {
    const struct {
        const char* Expression;
        const char* Message;
    } cases[] = {
        {"Unknown + 1", "Unknown variable \"Unknown\""},
        {"total * 2", "Unknown variable \"total\""},  // names reach the look-up as written
        {"1 / 0", "Division by zero"},
        {"1 div 0", "Division by zero"},
        {"1.5 div 1", "div needs integers"},
        {"Flag + 1", "\"True\" is no number for +"},
        {"'x' * 2", "\"x\" is no number for *"},
        {"Flag < 1", "Booleans compare only with Booleans"},
        {"1 and Flag", "and needs two Booleans or two integers"},
        {"(1 + 2", "\")\" expected"},
        {"1 + ", "Expression ends early"},
        {"1 2", "Unexpected \"2\""},
        {"'open", "Unterminated string"},
        {"<Total", "Unterminated <name>"},
        {"[1, 2]", "A set of 2 elements is not a value"},
        {"`Total`", "Unexpected \"`Total`\""},
    };
    for (const auto& k : cases) {
        // Only EEvaluationError is caught, so any other exception type escapes and fails the test;
        // the message must match exactly.
        try {
            Eval(k.Expression);
            ADD_FAILURE() << k.Expression << ": no error";
        } catch (const EEvaluationError& e) {
            EXPECT_STREQ(e.what(), k.Message) << k.Expression;
        }
    }
}

// A bracketed text that is just a name, even with blanks, is looked up. Anything else is
// evaluated, nested brackets included, and a ']' inside quotes does not close the bracket.
TEST(SimpleEvaluator, FR2GrammarReadsBackquotedSetsAndBracketedExpressions) {
    const ScriptGrammar fr2 = FR2Grammar();
    EXPECT_EQ(Eval("`Total`", fr2), TValue(5));
    EXPECT_EQ(Eval("[Total] + 1", fr2), TValue(6));
    EXPECT_EQ(Eval("[My Var]", fr2), TValue("blank name")) << "FR2 names may hold blanks";
    EXPECT_EQ(Eval("[ Total ]", fr2), TValue(5));
    EXPECT_EQ(Eval("[Total * [Total]]", fr2), TValue(25)) << "not a name: evaluated";
    EXPECT_EQ(Eval("['a]' + 'b']", fr2), TValue("a]b")) << "a quoted bracket does not close";
    EXPECT_THROW(Eval("[Total", fr2), EEvaluationError);
    EXPECT_THROW(Eval("`1, 2`", fr2), EEvaluationError);
}

// 150 levels of parentheses still evaluate. 100000 levels of parentheses, unary minus or FR2
// brackets must raise EEvaluationError instead of exhausting the stack.
TEST(SimpleEvaluator, DeepNestingIsAnErrorNotACrash) {
    EXPECT_EQ(Eval(std::string(150, '(') + "1" + std::string(150, ')')), TValue(1));
    EXPECT_THROW(Eval(std::string(100000, '(') + "1" + std::string(100000, ')')), EEvaluationError);
    EXPECT_THROW(Eval(std::string(100000, '-') + "1"), EEvaluationError);
    EXPECT_THROW(Eval(std::string(100000, '[') + std::string(100000, ']'), FR2Grammar()), EEvaluationError);
}

}  // namespace
}  // namespace frx
