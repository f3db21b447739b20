/*
 * Rewrites FR2 expressions found in text into FR3 form. Each expression is tried first as a field
 * or dialog-control reference, and as a special name only when that leaves it unchanged. The scan
 * runs left to right, converts one bracketed expression at a time and continues after the text it
 * inserted.
 */
#include "converter/Expressions.h"

#include "converter/BracketedExpression.h"
#include "converter/FieldReference.h"
#include "converter/SpecialNames.h"

namespace frx {

std::string ConvertExpression(const NameScope& scope, std::string_view expression) {
    std::string reference = ConvertFieldReference(scope, expression);
    // Any difference from the input shows that the reference conversion applied.
    return reference != expression ? reference : ConvertSpecialName(expression);
}

namespace {

void ConvertExpressions(const NameScope& scope, std::string& text, bool keepBrackets) {
    std::size_t pos = 0;
    while (true) {
        while (pos + 1 < text.size() && text[pos] != '[') ++pos;
        const auto found = FindBracketedExpression(text, pos);
        if (!found) return;
        std::string converted = ConvertExpression(scope, found->Inner);
        if (keepBrackets) converted = "[" + converted + "]";
        text.replace(found->Start, found->End - found->Start + 1, converted);
        // Resuming after the replacement keeps converted text from being converted a second time.
        pos = found->Start + converted.size();
    }
}

}  // namespace

void ConvertBracketedExpressions(const NameScope& scope, std::string& text) {
    ConvertExpressions(scope, text, true);
}

void ConvertBareExpressions(const NameScope& scope, std::string& text) {
    ConvertExpressions(scope, text, false);
}

}  // namespace frx
