/*
 * On Linux, sets XCOMPOSECACHE for the scope's lifetime and removes it only if this scope set it;
 * elsewhere it does nothing.
 */
#include "Engine/Platform/ComposeCache.h"

#include <cstdlib>
#include <system_error>

namespace lg {

ComposeCacheScope::ComposeCacheScope(const std::filesystem::path& folder) {
#ifdef __linux__
    if (std::getenv("XCOMPOSECACHE")) return;  // the player's own choice
    std::error_code ec;
    // An empty HOME is skipped, since the path would then be relative to the working folder.
    if (const char* home = std::getenv("HOME"); home && *home)
        if (std::filesystem::is_directory(std::filesystem::path(home) / ".compose-cache", ec)) return;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(folder, ec);
    if (ec) return;  // the table is parsed as ever
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
    mNamed = ::setenv("XCOMPOSECACHE", folder.c_str(), 0) == 0;
#else
    (void)folder;
#endif
}

ComposeCacheScope::~ComposeCacheScope() {
#ifdef __linux__
    if (mNamed) ::unsetenv("XCOMPOSECACHE");
#endif
}

}  // namespace lg
