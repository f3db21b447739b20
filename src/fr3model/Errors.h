#pragma once
// Exceptions raised by the component model.
#include <stdexcept>
#include <string>

namespace frx {

// A name already used by another component of the report.
class EDuplicateName : public std::runtime_error {
public:
    EDuplicateName() : std::runtime_error("重复的名称") {}
};

// An invalid name, or one already owned by the same owner.
class EComponentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace frx
