/*
 * Lets callers walk a vector of unique_ptr children and get plain T* values without taking
 * ownership. The view keeps only a pointer to the vector. Its iterator wraps the vector's
 * const_iterator, forwards each step, offset and comparison to it, and calls get() on dereference.
 */
#pragma once
// A component's children as plain pointers, in order: a read-only view over the
// list that owns them. Written out by hand: clang 14, which builds the fuzz
// targets, cannot compile the standard range adaptors of GCC 12's library.
#include <compare>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace frx {

// Must not outlive the vector it was made from. Growing or shrinking that vector invalidates these
// iterators just as it does the vector's own.
template <class T>
class TfrxChildView {
public:
    using Owned = std::vector<std::unique_ptr<T>>;

    class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = T*;

        Iterator() = default;
        explicit Iterator(typename Owned::const_iterator it) : FIt(it) {}

        T* operator*() const { return FIt->get(); }
        T* operator[](difference_type n) const { return FIt[n].get(); }
        Iterator& operator++() { ++FIt; return *this; }
        // Returns the old position, built from FIt before it advances.
        Iterator operator++(int) { return Iterator(FIt++); }
        Iterator& operator--() { --FIt; return *this; }
        Iterator operator--(int) { return Iterator(FIt--); }
        Iterator& operator+=(difference_type n) { FIt += n; return *this; }
        Iterator& operator-=(difference_type n) { FIt -= n; return *this; }
        friend Iterator operator+(Iterator i, difference_type n) { return i += n; }
        friend Iterator operator+(difference_type n, Iterator i) { return i += n; }
        friend Iterator operator-(Iterator i, difference_type n) { return i -= n; }
        friend difference_type operator-(const Iterator& a, const Iterator& b) { return a.FIt - b.FIt; }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.FIt == b.FIt; }
        friend auto operator<=>(const Iterator& a, const Iterator& b) { return a.FIt <=> b.FIt; }

    private:
        typename Owned::const_iterator FIt;
    };

    explicit TfrxChildView(const Owned& owned) : FOwned(&owned) {}

    Iterator begin() const { return Iterator(FOwned->begin()); }
    Iterator end() const { return Iterator(FOwned->end()); }
    std::size_t size() const { return FOwned->size(); }
    bool empty() const { return FOwned->empty(); }
    // Like the vector's own operator[], this does no bounds check; front and back likewise need a
    // non-empty vector.
    T* operator[](std::size_t i) const { return (*FOwned)[i].get(); }
    T* front() const { return FOwned->front().get(); }
    T* back() const { return FOwned->back().get(); }

private:
    const Owned* FOwned;
};

}  // namespace frx
