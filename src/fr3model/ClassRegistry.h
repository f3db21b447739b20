#pragma once
// Every component class of the model by element name, for the reader and the
// viewer to create components from a file.
#include <span>
#include <string_view>

#include "fr3model/Persistent.h"

namespace frx {

// The classes that can be created, in a fixed order.
std::span<const ClassInfo* const> RegisteredClasses();
// The class of that element name (ASCII case-insensitive), or none.
const ClassInfo* FindClass(std::string_view name);

}  // namespace frx
