/*
 * Writes a collection's entries through a serializer bound to the owner's report, or to none when
 * there is no owner. One form is an element holding an "item" element per entry, with the entry's
 * properties as attributes. The other is defined data: a list of one-string lists, each string
 * being an entry's attribute text, which the attribute reader reads back item by item.
 */
#include "fr3xml/CollectionWriter.h"

#include "fr3model/Report.h"
#include "fr3xml/Serializer.h"
#include "platform/PropertyWriter.h"

namespace frx {

void frxSaveCollection(const TfrxCollectionBase& collection, std::string_view name, TfrxXMLWriter& writer,
                       const TfrxComponent* owner) {
    TfrxXMLSerializer serializer(owner ? owner->Report() : nullptr);
    serializer.HandleNestedProperties = false;
    writer.OpenElement(name);
    for (std::size_t i = 0; i < collection.Count(); ++i) {
        writer.OpenElement("item");
        serializer.WriteAttributes(collection.ItemAt(i), writer.Attributes());
        writer.CloseElement();
    }
    writer.CloseElement();
}

void frxWriteCollectionData(const TfrxCollectionBase& collection, TBinaryPropertyWriter& w,
                            const TfrxComponent* owner) {
    TfrxXMLSerializer serializer(owner ? owner->Report() : nullptr);
    w.WriteListBegin();
    for (std::size_t i = 0; i < collection.Count(); ++i) {
        w.WriteListBegin();
        // Wrapping each entry in its own list is what lets the reader create exactly one item per
        // entry.
        w.WriteString(serializer.ObjToXML(collection.ItemAt(i)));
        w.WriteListEnd();
    }
    w.WriteListEnd();
}

}  // namespace frx
