#pragma once
// Collections written as a named element holding one "item" element per entry.
#include <string_view>

#include "fr3model/Collection.h"
#include "fr3xml/XmlItem.h"

namespace frx {

class TfrxComponent;

void frxSaveCollection(const TfrxCollectionBase& collection, std::string_view name, TfrxXMLItem& item,
                       const TfrxComponent* owner);

}  // namespace frx
