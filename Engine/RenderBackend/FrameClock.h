#pragma once
// Frame bookkeeping for the caches of device textures: entries note the
// frame they were last drawn in, and every second the ones not drawn for
// five seconds are dropped, so a cache holds what the recent screens show
// rather than everything ever shown. A cache may keep a budget of bytes of
// those: screens that come back (the win screen after every level) are
// then not rasterised again each time, and what the budget holds is
// bounded, not growing with everything shown.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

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
        DropStale(map, 0, [](const auto&) { return size_t(0); }, release);
    }

    /// The same, but stale entries stay while all of `map` weighs at most
    /// `budget` bytes (`bytes` of each value); the longest unused go first.
    template <typename Map, typename Bytes, typename Release>
    void DropStale(Map& map, size_t budget, Bytes&& bytes, Release&& release) const {
        size_t total = 0;
        std::vector<typename Map::iterator> stale;
        for (auto it = map.begin(); it != map.end(); ++it) {
            total += bytes(it->second);
            if (Stale(it->second.lastUsed)) stale.push_back(it);
        }
        std::sort(stale.begin(), stale.end(),
                  [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
        for (auto it : stale) {
            if (budget > 0 && total <= budget) break;
            total -= bytes(it->second);
            release(it->second);
            map.erase(it);
        }
    }

private:
    uint64_t mFrame = 0;
};

}  // namespace lg
