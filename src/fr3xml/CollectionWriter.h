#pragma once
// Collections written as a named element holding one "item" element per entry,
// or as defined data.
#include <string_view>

#include "fr3model/Collection.h"
#include "fr3xml/XmlWriter.h"

namespace frx {

class TBinaryPropertyWriter;
class TfrxComponent;

// `name` must stay valid until the element is closed (a table row's name).
void frxSaveCollection(const TfrxCollectionBase& collection, std::string_view name, TfrxXMLWriter& writer,
                       const TfrxComponent* owner);
// A list of the entries, each a list holding one string: its attribute text.
void frxWriteCollectionData(const TfrxCollectionBase& collection, TBinaryPropertyWriter& w,
                            const TfrxComponent* owner);

}  // namespace frx
