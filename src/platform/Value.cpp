/*
 * Renders a TValue as text by visiting its variant: empty and null become empty strings, integers
 * use std::to_string, doubles use FloatToText, Booleans the capitalised words.
 */
#include "platform/Value.h"

#include "platform/FloatText.h"

namespace frx {

std::string TValue::ToText() const {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(TNull) const { return {}; }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const { return FloatToText(v); }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, FValue);
}

}  // namespace frx
