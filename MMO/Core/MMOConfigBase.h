#pragma once
// Base of the module's settings files: T is read once, at its first use,
// from MMOTexts::kSettingsFolder + T::kTypeName (a JSON file whose keys are
// T's registered fields). A missing or bad file leaves T's constructor
// defaults, with one log line. The loaded values may be changed in memory
// (the module's enable switch); nothing writes them back. Main thread only.

#include <memory>
#include <string>

#include "Framework/Util/SettingsRecord.h"
#include "MMO/Core/MMOTexts.h"

namespace lg {

template <typename T>
class MMOConfigBase {
public:
    static T& Instance() {
        if (!mInstance) {
            mInstance = std::make_unique<T>();
            LoadSettingsRecord(Path(), *mInstance);
        }
        return *mInstance;
    }
    static std::string Path() { return std::string(MMOTexts::kSettingsFolder) + T::kTypeName; }
    /// Drops the loaded values; the next Instance reads the file again (tests, tools).
    static void Unload() { mInstance.reset(); }

private:
    static inline std::unique_ptr<T> mInstance;
};

}  // namespace lg
