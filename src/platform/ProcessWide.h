#pragma once
// A value shared by the whole process and replaced only as a whole, under a
// lock. A reader takes a snapshot that stays valid while it uses it, even when
// the value is replaced meanwhile.
#include <memory>
#include <mutex>

namespace frx {

template <class T>
class ProcessWide {
public:
    std::shared_ptr<const T> Get() const {
        std::lock_guard lock(FLock);
        return FValue;
    }
    // Stores `value` only when nothing is stored; false when something was.
    bool SetIfEmpty(std::shared_ptr<const T> value) {
        std::lock_guard lock(FLock);
        if (FValue) return false;
        FValue = std::move(value);
        return true;
    }
    // Stores `value` (none to empty the slot) and gives back what was stored.
    std::shared_ptr<const T> Exchange(std::shared_ptr<const T> value) {
        std::lock_guard lock(FLock);
        FValue.swap(value);
        return value;
    }

private:
    mutable std::mutex FLock;
    std::shared_ptr<const T> FValue;
};

}  // namespace frx
