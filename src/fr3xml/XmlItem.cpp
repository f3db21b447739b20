/*
 * Keeps an XML element as a name, a raw attribute string Text and owned children linked back to
 * their parent. Attributes are found by scanning Text for `="` and checking the name just before
 * it; Prop unescapes a value on reading and SetProp escapes it on writing. Children are owned
 * through unique_ptr: AddItem and InsertItem adopt an item only when it has no parent and is not
 * this item or an ancestor, and Extract hands ownership back with the parent link cleared.
 */
#include "fr3xml/XmlItem.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "fr3xml/XmlEscape.h"
#include "platform/TextUtil.h"

namespace frx {

namespace {

// Where one attribute sits in an attribute string.
struct AttributeSpan {
    std::size_t nameStart;
    std::size_t valueStart;
    std::size_t valueEnd;  // the closing quote, or the end of the text when it is missing
    std::size_t pairEnd;   // just after the closing quote
};

// Values are escaped, so `="` only ever follows an attribute name: looking at
// those places is enough.
std::optional<AttributeSpan> FindAttribute(std::string_view text, std::string_view name) {
    for (std::size_t eq = text.find("=\""); eq != std::string_view::npos; eq = text.find("=\"", eq + 2)) {
        // Too little room before this `="` for the name.
        if (eq < name.size()) continue;
        const std::size_t start = eq - name.size();
        // The name must start Text or follow a space, so looking for "Name" does not match
        // "FontName".
        if (start > 0 && text[start - 1] != ' ') continue;
        // Names compare without regard to ASCII case.
        if (!SameTextAscii(text.substr(start, name.size()), name)) continue;
        const std::size_t valueStart = eq + 2;
        const std::size_t quote = text.find('"', valueStart);
        // A value whose closing quote is missing runs to the end of Text.
        if (quote == std::string_view::npos) return AttributeSpan{start, valueStart, text.size(), text.size()};
        return AttributeSpan{start, valueStart, quote, quote + 1};
    }
    return std::nullopt;
}

}  // namespace

TfrxXMLItem& TfrxXMLItem::Root() {
    TfrxXMLItem* item = this;
    while (item->FParent) item = item->FParent;
    return *item;
}

const TfrxXMLItem& TfrxXMLItem::Root() const {
    const TfrxXMLItem* item = this;
    while (item->FParent) item = item->FParent;
    return *item;
}

TfrxXMLItem& TfrxXMLItem::Add() { return AddItem(std::make_unique<TfrxXMLItem>()); }

TfrxXMLItem& TfrxXMLItem::Add(std::string name) {
    return AddItem(std::make_unique<TfrxXMLItem>(std::move(name)));
}

TfrxXMLItem& TfrxXMLItem::AddItem(std::unique_ptr<TfrxXMLItem> item) {
    if (!item) throw std::invalid_argument("XML item: no item to add");
    if (item->FParent) throw std::invalid_argument("XML item: the item still belongs to a parent");
    // Walks from this item up to the root, so adding an ancestor would otherwise make a cycle.
    for (const TfrxXMLItem* a = this; a; a = a->FParent)
        if (a == item.get()) throw std::invalid_argument("XML item: an item cannot contain itself");
    item->FParent = this;
    FItems.push_back(std::move(item));
    return *FItems.back();
}

TfrxXMLItem& TfrxXMLItem::InsertItem(int index, std::unique_ptr<TfrxXMLItem> item) {
    if (index < 0 || index > Count()) throw std::out_of_range("XML item: insert position out of range");
    // Appended first and then rotated into place, e.g. inserting at 1 into [a, b] gives [a, b, x],
    // then [a, x, b]; index == Count() leaves it at the end.
    AddItem(std::move(item));
    const auto added = FItems.end() - 1;
    std::rotate(FItems.begin() + index, added, FItems.end());
    return *FItems[static_cast<std::size_t>(index)];
}

std::unique_ptr<TfrxXMLItem> TfrxXMLItem::Extract(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("XML item: index out of range");
    const auto it = FItems.begin() + index;
    std::unique_ptr<TfrxXMLItem> item = std::move(*it);
    FItems.erase(it);
    // The caller owns the returned item, which can be added to any parent again.
    item->FParent = nullptr;
    return item;
}

int TfrxXMLItem::Find(std::string_view name) const {
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (SameTextAscii(FItems[i]->Name, name)) return static_cast<int>(i);
    return -1;
}

TfrxXMLItem& TfrxXMLItem::FindItem(std::string_view name) {
    const int index = Find(name);
    // Adds a child with that name when none matches, so the result is never missing.
    return index >= 0 ? Items(index) : Add(std::string(name));
}

int TfrxXMLItem::IndexOf(const TfrxXMLItem& item) const {
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == &item) return static_cast<int>(i);
    return -1;
}

std::string TfrxXMLItem::Prop(std::string_view name) const {
    const auto span = FindAttribute(Text, name);
    if (!span) return {};
    return frxUnescapeXML(std::string_view(Text).substr(span->valueStart, span->valueEnd - span->valueStart));
}

void TfrxXMLItem::SetProp(std::string_view name, std::string_view value) {
    std::string pair;
    pair.reserve(name.size() + value.size() + 3);
    pair.append(name).append("=\"").append(frxEscapeXML(value)).push_back('"');
    // An existing pair is replaced in place, keeping its position in Text.
    if (const auto span = FindAttribute(Text, name)) {
        Text.replace(span->nameStart, span->pairEnd - span->nameStart, pair);
        return;
    }
    // A separating space is added only when Text does not already end with one.
    if (!Text.empty() && Text.back() != ' ') Text.push_back(' ');
    Text += pair;
}

bool TfrxXMLItem::PropExists(std::string_view name) const { return FindAttribute(Text, name).has_value(); }

void TfrxXMLItem::DeleteProp(std::string_view name) {
    // Removes the pair and the one character after its closing quote, the separating space when
    // pairs are space-separated, clamped at the end of Text; e.g. a="1" b="2" loses a and becomes
    // b="2".
    if (const auto span = FindAttribute(Text, name))
        Text.erase(span->nameStart, std::min(span->pairEnd + 1, Text.size()) - span->nameStart);
}

}  // namespace frx
