#include "fr3model/Variant.h"

#include "platform/FloatText.h"

namespace frx {

// Turns a stored variant into text, or into the running report's value type, by visiting whichever
// alternative it holds.
std::string TVariant::ToText() const {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const { return FloatToText(v); }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, FValue);
}

TValue RunTimeValue(const TVariant& value) {
    return std::visit(
        [](const auto& v) {
            // An empty variant becomes a default TValue, and every other alternative is passed to
            // TValue's constructor as it is.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                return TValue();
            else
                return TValue(v);
        },
        value.Raw());
}

}  // namespace frx
