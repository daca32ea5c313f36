#include "Engine/Platform/DataDirectory.h"

#include <cstdlib>
#include <mutex>

namespace lg {
namespace fs = std::filesystem;
namespace {
std::mutex gMutex;
fs::path gOverride;
}  // namespace

void DataDirectory::Set(fs::path dir) {
    std::lock_guard lock(gMutex);
    gOverride = std::move(dir);
}

fs::path DataDirectory::Default() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "lineguard";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/lineguard";
    return fs::temp_directory_path() / "lineguard";
}

fs::path DataDirectory::Get() {
    fs::path dir;
    {
        std::lock_guard lock(gMutex);
        dir = gOverride.empty() ? Default() : gOverride;
    }
    // A folder that cannot be made is said once, by the start-up check or the
    // first write that fails (StorageStatus), not at every look-up.
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

}  // namespace lg
