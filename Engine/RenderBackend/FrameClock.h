#pragma once
// Frame bookkeeping for the caches of device textures: entries note the
// frame they were last drawn in, and every second the ones not drawn for
// five seconds are dropped, so a cache holds what the recent screens show
// rather than everything ever shown.

#include <cstdint>

namespace lg {

class FrameClock {
public:
    static constexpr uint64_t kUnusedFrames = 300;
    static constexpr uint64_t kSweepEvery = 60;

    uint64_t Now() const { return mFrame; }
    /// Advances one frame; true on the frames a sweep is due.
    bool Tick() { return ++mFrame % kSweepEvery == 0; }
    bool Stale(uint64_t lastUsed) const { return mFrame - lastUsed > kUnusedFrames; }

    /// Erases the entries of `map` (values with `lastUsed`) that are stale,
    /// calling `release` on each first.
    template <typename Map, typename Release>
    void DropStale(Map& map, Release&& release) const {
        for (auto it = map.begin(); it != map.end();) {
            if (Stale(it->second.lastUsed)) {
                release(it->second);
                it = map.erase(it);
            } else {
                ++it;
            }
        }
    }

private:
    uint64_t mFrame = 0;
};

}  // namespace lg
