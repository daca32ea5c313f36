#pragma once
// The one instance of a store whose file sits in the data folder, opened on
// first use under T::kFileName, and dropped by Reset so that the next use
// opens the data folder as it is then.

#include <memory>

#include "Engine/Platform/DataDirectory.h"

namespace lg {

template <typename T>
class DataFolderFile {
public:
    static T& Get() {
        if (!sInstance) sInstance = std::make_unique<T>(DataDirectory::Get() / T::kFileName);
        return *sInstance;
    }
    static void Reset() { sInstance.reset(); }
    /// The instance when one is open, else null (nothing is opened).
    static T* IfOpen() { return sInstance.get(); }

private:
    static inline std::unique_ptr<T> sInstance;
};

}  // namespace lg
