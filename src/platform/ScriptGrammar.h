#pragma once
// The script language's grammar, as far as this system sees it: the settings
// that decide how set constructors and bracketed texts are read and whether
// variables must be declared. No script engine is built; the evaluator reads
// expressions by these settings.
#include <string>
#include <string_view>

namespace frx {

struct ScriptGrammar {
    std::string Language = "PascalScript";
    // Set constructors are written between these characters.
    char SetOpen = '[';
    char SetClose = ']';
    // When set, "[text]" is read as an FR2 expression: a name, or else an
    // expression to evaluate.
    bool BracketedTextIsExpression = false;
    // 1: variables must be declared; 0: they need not.
    int VariableDeclaration = 1;

    friend bool operator==(const ScriptGrammar&, const ScriptGrammar&) = default;
};

// The grammar a language has before anything is registered.
ScriptGrammar BuiltInGrammar(std::string_view language);

// The process-wide grammar registry. A registration replaces the grammar of its
// language (names compared ignoring ASCII case) for every report that prepares
// its script afterwards. Safe from any thread.
void RegisterScriptGrammar(ScriptGrammar grammar);
// Puts the built-in grammar of `language` back.
void RestoreBuiltInGrammar(std::string_view language);
// The registered grammar of `language`, else its built-in one.
ScriptGrammar FindScriptGrammar(std::string_view language);

}  // namespace frx
