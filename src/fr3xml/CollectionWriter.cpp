#include "fr3xml/CollectionWriter.h"

#include "fr3model/Report.h"
#include "fr3xml/Serializer.h"
#include "platform/PropertyWriter.h"

namespace frx {

void frxSaveCollection(const TfrxCollectionBase& collection, std::string_view name, TfrxXMLItem& item,
                       const TfrxComponent* owner) {
    TfrxXMLItem& list = item.Add(std::string(name));
    TfrxXMLSerializer serializer(owner ? owner->Report() : nullptr);
    serializer.HandleNestedProperties = false;
    for (std::size_t i = 0; i < collection.Count(); ++i)
        list.Add("item").Text = serializer.ObjToXML(collection.ItemAt(i));
}

void frxWriteCollectionData(const TfrxCollectionBase& collection, TBinaryPropertyWriter& w,
                            const TfrxComponent* owner) {
    const TfrxXMLSerializer serializer(owner ? owner->Report() : nullptr);
    w.WriteListBegin();
    for (std::size_t i = 0; i < collection.Count(); ++i) {
        w.WriteListBegin();
        w.WriteString(serializer.ObjToXML(collection.ItemAt(i)));
        w.WriteListEnd();
    }
    w.WriteListEnd();
}

}  // namespace frx
