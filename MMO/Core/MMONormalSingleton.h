#pragma once
// Base of the module's plain singletons: the one T, made with its
// parameterless constructor at the first Instance and kept for the process.
// Main thread only, so no lock.

#include <memory>

namespace lg {

template <typename T>
class MMONormalSingleton {
public:
    static T& Instance() {
        if (!mInstance) mInstance = std::make_unique<T>();
        return *mInstance;
    }

protected:
    MMONormalSingleton() = default;

private:
    static inline std::unique_ptr<T> mInstance;
};

}  // namespace lg
