#pragma once
// The module's level bar on the game's in-level overlay: the player's way
// through a block of levels, with a spot every few levels. Reaching a spot
// with a won level leads to the level-progress bonus. It belongs to the
// game's overlay; the module keeps it weakly.
//
// A bar that was never set up, or a player who is not a registered module
// user, answers every PassLevel with false at once.

#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace lg {

class Image;
template <typename T>
class TypeBuilder;

class MMOLevelBar : public Component {
public:
    /// Blocks of `pLevelSpan` levels holding `pCurrentLevel`, a spot every
    /// `pLevelDelta` levels; both are positive (0 or less gives no bar).
    void InitBar(int pCurrentLevel, int pLevelSpan, int pLevelDelta);
    void ShowCurrent();
    /// `pPassedLevel` was won: the fill moves on, and `pDelReachSpot` hears
    /// (once) whether the level is one of the spots.
    void PassLevel(int pPassedLevel, std::function<void(bool)> pDelReachSpot);

    bool IsInited() const { return mIsInited; }
    int StartLevel() const { return mStartLevel; }
    int EndLevel() const { return mEndLevel; }
    const std::vector<int>& SpotLevels() const { return mSpotLevels; }
    float Fill() const { return mFill; }

    static void DefineType(TypeBuilder<MMOLevelBar>& t);

private:
    bool IsShown() const;
    float FillAt(int pLevel) const;
    void SetFill(float pFill);

    Handle<Image> mImgProgress;
    std::vector<int> mSpotLevels;
    int mCurrentLevel = 0;
    int mStartLevel = 0;
    int mEndLevel = 0;
    float mFill = 0;
    bool mIsInited = false;
};

}  // namespace lg
