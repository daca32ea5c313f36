#pragma once
// Weak handle to an engine object. Reads as none once the object is dead.

#include <memory>
#include <type_traits>

#include "Engine/Core/Object.h"

namespace lg {

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) {
        if (object) mLife = object->Life();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : mLife(other.Get() ? other.Get()->Life() : nullptr) {}

    /// The object, or null when it is dead or was never set.
    T* Get() const {
        if (!mLife || !mLife->object) return nullptr;
        // The block was made from a T (or a type derived from it), so the
        // downcast is exact.
        return static_cast<T*>(mLife->object);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }

    void Reset() { mLife.reset(); }
    /// True for a handle that was set to an object, dead or alive.
    bool WasSet() const { return mLife != nullptr; }

private:
    std::shared_ptr<LifeBlock> mLife;
};

}  // namespace lg
