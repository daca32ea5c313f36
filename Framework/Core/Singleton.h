#pragma once
// Base of a plain class T with one process-wide instance, made on first use.

#include <memory>
#include <mutex>

namespace lg {

template <typename T>
class Singleton {
public:
    static T& Instance() {
        std::lock_guard lock(SyncObject);
        if (!s_Instance) s_Instance = std::make_unique<T>();
        return *s_Instance;
    }

private:
    static inline std::unique_ptr<T> s_Instance;
    static inline std::mutex SyncObject;
};

}  // namespace lg
