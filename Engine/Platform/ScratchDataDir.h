#pragma once
// A fresh data folder for one run of a program (autoplay, the level sheets),
// removed when the run ends, so the player's own saved state is never touched.

#include <filesystem>

namespace lg {

class ScratchDataDir {
public:
    ScratchDataDir() = default;
    ~ScratchDataDir();
    ScratchDataDir(const ScratchDataDir&) = delete;
    ScratchDataDir& operator=(const ScratchDataDir&) = delete;

    /// Makes the folder under the system's temporary folder and points the
    /// data folder at it; false (with a message) when it cannot be made.
    bool Open();
    const std::filesystem::path& Dir() const { return mDir; }

private:
    std::filesystem::path mDir;
};

}  // namespace lg
