#pragma once
// A query's parameters: name, data type and the expression that gives the value.
#include <string>
#include <string_view>

#include "fr3model/Collection.h"
#include "fr3model/Variant.h"
#include "platform/FieldType.h"

namespace frx {

class TfrxParamItem : public TfrxCollectionItem {
    FRX_CLASS_INFO
public:
    std::string Name;
    TFieldType DataType = TFieldType::ftUnknown;
    std::string Expression;
    // The value the expression gave last; not written.
    TVariant Value;
};

// A persistent object without published properties of its own, so that a query
// can publish it; the items are written as the query's "Parameters" data.
class TfrxParams : public TfrxPersistent, public TfrxCollection<TfrxParamItem> {
    FRX_CLASS_INFO
public:
    // Position of the first item of that name (ASCII case-insensitive), or -1.
    int IndexOf(std::string_view name) const;
    // The first item of that name, or none.
    TfrxParamItem* Find(std::string_view name);
};

}  // namespace frx
