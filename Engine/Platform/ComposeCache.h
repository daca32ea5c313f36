#pragma once
// X11's input method (compose and dead keys in text fields) reads the
// locale's whole Compose table at every window start: half a megabyte
// parsed in some 8 ms, the largest cost of SDL's video start. libX11 can
// keep the parsed table in a cache folder and map it in a fraction of a
// millisecond, but only in a folder named by XCOMPOSECACHE or an existing
// ~/.compose-cache (and never for root). Where the player has neither, the
// window names one in the data folder for its video start. The table is
// libX11's own, checked by it against the Compose file, so compose keys
// work as before.

#include <filesystem>

namespace lg {

/// Names `folder` as libX11's compose cache while it lives (made, private
/// to the player, when missing), unless the player names a cache of their
/// own or has ~/.compose-cache. Afterwards the environment is as it was,
/// so programs the game starts do not inherit the name.
class ComposeCacheScope {
public:
    explicit ComposeCacheScope(const std::filesystem::path& folder);
    ~ComposeCacheScope();
    ComposeCacheScope(const ComposeCacheScope&) = delete;
    ComposeCacheScope& operator=(const ComposeCacheScope&) = delete;

    /// Whether this scope named the folder.
    bool Named() const { return mNamed; }

private:
    bool mNamed = false;
};

}  // namespace lg
