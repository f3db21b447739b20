#pragma once
// Finding an application component by a dotted path.
#include <stdexcept>
#include <string_view>

#include "converter/NameScope.h"

namespace frx {

// A component that a report names but the application cannot give.
class EClassNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "Name" is a component owned by the scope's root; "Global.Name" and
// "Global.Middle.Name" start at a form or data module of the application.
// Returns none when a name on the way is not found. Any error raised by the
// look-up becomes EClassNotFound "Missing <path>".
TfrxComponent* FindComponentByPath(const NameScope& scope, std::string_view path);

}  // namespace frx
