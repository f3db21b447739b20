#pragma once
// Ordered collections of persistent items (variables, data-set entries,
// parameters, highlights, formats), written as nested "item" elements.
#include <memory>
#include <string>
#include <vector>

#include "fr3model/Persistent.h"

namespace frx {

class TfrxCollectionItem : public TfrxPersistent {
public:
    // Name of the matching item of an ancestor report; never set in this system.
    virtual std::string InheritedName() const { return {}; }
};

// The part of a collection that generic code (writer, reader) walks.
class TfrxCollectionBase {
public:
    virtual ~TfrxCollectionBase() = default;
    virtual std::size_t Count() const = 0;
    virtual const TfrxCollectionItem& ItemAt(std::size_t i) const = 0;
    virtual TfrxCollectionItem& AddItem() = 0;
    virtual void Clear() = 0;
};

template <class T>
class TfrxCollection : public TfrxCollectionBase {
public:
    TfrxCollection() = default;
    TfrxCollection(const TfrxCollection& other) { *this = other; }
    TfrxCollection& operator=(const TfrxCollection& other) {
        if (this == &other) return *this;
        FItems.clear();
        for (const auto& item : other.FItems) FItems.push_back(std::make_unique<T>(*item));
        return *this;
    }

    std::size_t Count() const override { return FItems.size(); }
    const TfrxCollectionItem& ItemAt(std::size_t i) const override { return *FItems[i]; }
    TfrxCollectionItem& AddItem() override { return Add(); }
    void Clear() override { FItems.clear(); }

    T& Add() { return *FItems.emplace_back(std::make_unique<T>()); }
    T& Insert(std::size_t index) {
        return **FItems.insert(FItems.begin() + static_cast<std::ptrdiff_t>(index), std::make_unique<T>());
    }
    void Delete(std::size_t index) { FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(index)); }
    T& operator[](std::size_t i) { return *FItems[i]; }
    const T& operator[](std::size_t i) const { return *FItems[i]; }

    auto begin() { return FItems.begin(); }
    auto end() { return FItems.end(); }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    std::vector<std::unique_ptr<T>> FItems;
};

}  // namespace frx
