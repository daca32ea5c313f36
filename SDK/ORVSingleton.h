#pragma once
// Base of the SDK front's process-wide objects: made on first use through
// Instance, which runs the OnInstanceCreate hook once, and kept for the
// whole process. The front holds no scene state and draws nothing, so it
// lives beside the scenes rather than on an object in one: it needs no
// world, survives every scene change and is never destroyed with one.

#include <memory>

namespace lg {

template <typename T>
class ORVSingleton {
public:
    virtual ~ORVSingleton() = default;

    /// The one instance, made (and its hook run) on first use.
    static T* Instance() {
        if (!instance) {
            instance.reset(new T());
            instance->OnInstanceCreate();
        }
        return instance.get();
    }

    /// Drops the instance; the next Instance makes a fresh one, as a new run would (tests).
    static void ResetInstanceForTests() { instance.reset(); }

protected:
    ORVSingleton() = default;
    /// Runs once, right after the instance is made.
    virtual void OnInstanceCreate() {}

private:
    static inline std::unique_ptr<T> instance;
};

}  // namespace lg
