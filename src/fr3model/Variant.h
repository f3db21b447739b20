#pragma once
// The value of a variant property (a report variable's Value, for instance).
#include <cstdint>
#include <string>
#include <variant>

#include "platform/Value.h"

namespace frx {

class TVariant {
public:
    using Storage = std::variant<std::monostate, std::int64_t, double, bool, std::string>;
    TVariant() = default;
    TVariant(std::string s) : FValue(std::move(s)) {}
    TVariant(const char* s) : FValue(std::string(s)) {}
    TVariant(std::int64_t v) : FValue(v) {}
    TVariant(double v) : FValue(v) {}
    TVariant(bool v) : FValue(v) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(FValue); }
    const Storage& Raw() const { return FValue; }
    // Strings as they are; numbers with "." as the decimal separator; Booleans as "True"/"False".
    std::string ToText() const;

    friend bool operator==(const TVariant&, const TVariant&) = default;

private:
    Storage FValue;
};

// The same value as a running report sees it.
TValue RunTimeValue(const TVariant& value);

}  // namespace frx
