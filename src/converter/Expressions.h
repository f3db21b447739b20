#pragma once
// Rewriting FR2 expressions into FR3 form.
#include <string>
#include <string_view>

#include "converter/NameScope.h"

namespace frx {

// One expression without its brackets: a data field or dialog-control
// reference in FR3 form when it is one, else the FR3 form of a special name,
// else unchanged. Throws EClassNotFound when the application's look-up fails.
std::string ConvertExpression(const NameScope& scope, std::string_view expression);

// Converts every bracketed expression of `text` in place, keeping the brackets.
// An expression is converted as a whole (brackets nested in it only as part of
// it), and the inserted text is not scanned again. From a "[" that is never
// closed on, the text stays as it is.
void ConvertBracketedExpressions(const NameScope& scope, std::string& text);
// The same, the converted expressions replacing their brackets.
void ConvertBareExpressions(const NameScope& scope, std::string& text);

}  // namespace frx
