#pragma once
// A value at run time: what an expression gives, a field holds or a script
// function returns. Empty (nothing assigned) and Null (a field without a value)
// are different things: look-ups go on past an empty value, a null is a result.
#include <cstdint>
#include <string>
#include <variant>

namespace frx {

struct TNull {
    friend bool operator==(TNull, TNull) = default;
};

class TValue {
public:
    using Storage = std::variant<std::monostate, TNull, std::int64_t, double, bool, std::string>;
    TValue() = default;
    TValue(TNull) : FValue(TNull{}) {}
    TValue(std::string s) : FValue(std::move(s)) {}
    TValue(const char* s) : FValue(std::string(s)) {}
    TValue(std::int64_t v) : FValue(v) {}
    TValue(int v) : FValue(std::int64_t{v}) {}
    TValue(double v) : FValue(v) {}
    TValue(bool v) : FValue(v) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(FValue); }
    bool IsNull() const { return std::holds_alternative<TNull>(FValue); }
    bool IsText() const { return std::holds_alternative<std::string>(FValue); }
    const Storage& Raw() const { return FValue; }
    // Empty and null give ""; numbers use "." as the decimal separator;
    // Booleans give "True"/"False".
    std::string ToText() const;

    friend bool operator==(const TValue&, const TValue&) = default;

private:
    Storage FValue;
};

}  // namespace frx
