#pragma once
// Components kept outside the component tree (the styling memos of a cross-tab),
// in a list the writer and reader walk through ComponentList rows.
#include <cstddef>
#include <memory>
#include <vector>

#include "fr3model/Persistent.h"

namespace frx {

class TfrxComponentListBase {
public:
    virtual ~TfrxComponentListBase() = default;
    virtual std::size_t Count() const = 0;
    virtual const TfrxComponent& ItemAt(std::size_t i) const = 0;
    // The class every item has; the reader creates items of it.
    virtual const ClassInfo& ItemClass() const = 0;
    // Appends a new item without owner, as its class constructs it.
    virtual TfrxComponent& AddNew() = 0;
    virtual void Clear() = 0;
};

template <class T>
class TfrxComponentList : public TfrxComponentListBase {
public:
    std::size_t Count() const override { return FItems.size(); }
    const TfrxComponent& ItemAt(std::size_t i) const override { return *FItems[i]; }
    const ClassInfo& ItemClass() const override { return T::StaticClassInfo(); }
    TfrxComponent& AddNew() override { return *FItems.emplace_back(std::make_unique<T>(nullptr)); }
    void Clear() override { FItems.clear(); }

    std::size_t size() const { return FItems.size(); }
    void push_back(std::unique_ptr<T> item) { FItems.push_back(std::move(item)); }
    const std::unique_ptr<T>& operator[](std::size_t i) const { return FItems[i]; }
    // Throws std::out_of_range for a bad index.
    const std::unique_ptr<T>& at(std::size_t i) const { return FItems.at(i); }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    std::vector<std::unique_ptr<T>> FItems;
};

}  // namespace frx
