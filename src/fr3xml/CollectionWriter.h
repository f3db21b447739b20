#pragma once
// Collections written as a named element holding one "item" element per entry,
// or as defined data.
#include <string_view>

#include "fr3model/Collection.h"
#include "fr3xml/XmlItem.h"

namespace frx {

class TBinaryPropertyWriter;
class TfrxComponent;

void frxSaveCollection(const TfrxCollectionBase& collection, std::string_view name, TfrxXMLItem& item,
                       const TfrxComponent* owner);
// A list of the entries, each a list holding one string: its attribute text.
void frxWriteCollectionData(const TfrxCollectionBase& collection, TBinaryPropertyWriter& w,
                            const TfrxComponent* owner);

}  // namespace frx
