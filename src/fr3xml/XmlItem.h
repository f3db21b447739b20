#pragma once
// One element of an FR3 XML document. The attributes are kept as one
// pre-formatted, already escaped string (Text: ` Name="Memo1" Left="10"`) that
// the serializer builds by concatenation and the writer copies out unchanged.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace frx {

class TfrxXMLItem {
public:
    std::string Name;
    std::string Text;   // attribute pairs, values escaped with frxEscapeXML
    std::string Value;  // element content, written unescaped

    TfrxXMLItem() = default;
    explicit TfrxXMLItem(std::string name) : Name(std::move(name)) {}
    // Children point back at their parent, so an item stays where it was made.
    TfrxXMLItem(const TfrxXMLItem&) = delete;
    TfrxXMLItem& operator=(const TfrxXMLItem&) = delete;

    TfrxXMLItem* Parent() const { return FParent; }
    // The topmost ancestor; the item itself when it has no parent.
    TfrxXMLItem& Root();
    const TfrxXMLItem& Root() const;

    int Count() const { return static_cast<int>(FItems.size()); }
    // Throws std::out_of_range for a bad index.
    TfrxXMLItem& Items(int index) { return *FItems.at(static_cast<std::size_t>(index)); }
    const TfrxXMLItem& Items(int index) const { return *FItems.at(static_cast<std::size_t>(index)); }

    TfrxXMLItem& Add();
    TfrxXMLItem& Add(std::string name);
    // Appends an item that has no parent and takes ownership of it; an item is moved
    // between parents with Extract then AddItem. Throws std::invalid_argument for a
    // null item, one that still has a parent, or this item or one of its ancestors.
    TfrxXMLItem& AddItem(std::unique_ptr<TfrxXMLItem> item);
    // As AddItem, placed at index (0..Count); throws std::out_of_range otherwise.
    TfrxXMLItem& InsertItem(int index, std::unique_ptr<TfrxXMLItem> item);
    // Removes the child at index from the list and hands it to the caller, without parent.
    std::unique_ptr<TfrxXMLItem> Extract(int index);
    // Destroys all children.
    void Clear() { FItems.clear(); }

    // Index of the first child with this name ignoring ASCII case, or -1.
    int Find(std::string_view name) const;
    // That child, or a new child with this name appended when there is none.
    TfrxXMLItem& FindItem(std::string_view name);
    // Position of a direct child, or -1.
    int IndexOf(const TfrxXMLItem& item) const;

    // Attribute access on Text; names match ignoring ASCII case.
    // The unescaped value, or "" when the attribute is absent.
    std::string Prop(std::string_view name) const;
    // Escapes the value; an existing attribute keeps its place, a new one goes last.
    void SetProp(std::string_view name, std::string_view value);
    bool PropExists(std::string_view name) const;
    // Removes the pair and the separating space after it.
    void DeleteProp(std::string_view name);

private:
    TfrxXMLItem* FParent = nullptr;
    std::vector<std::unique_ptr<TfrxXMLItem>> FItems;
};

}  // namespace frx
