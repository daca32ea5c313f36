#pragma once
// The way on from a won level, shared by the win screens and the new-skin
// screen: the next basic level, loaded inside the same scene.

namespace lg {

struct NextLevelRoad {
    /// Destroys the finished level's objects.
    static void UnloadFinishedLevel();
    /// When basic levels are played: the level to play next (already advanced
    /// by the win). Other level types have no runner, and nothing happens.
    static void Next2Lv();
    /// An interstitial after a win, then Next2Lv, exactly once whatever the
    /// ad reports.
    static void NextAfterInterstitial();
};

}  // namespace lg
