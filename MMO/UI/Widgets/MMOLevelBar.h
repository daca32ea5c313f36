#pragma once
// The module's level bar on the game's in-level overlay: the player's way
// through a block of levels (20), with a spot every few levels (5).
// Reaching a spot with a won level leads to the level-progress bonus. The
// bar belongs to the game's overlay; the module keeps it weakly and builds
// it at every level start (InitBar(module level, 20, 5)).
//
// PassLevel's continuation runs exactly once: when the fill has moved on,
// and also when its tween is killed or the bar goes first (then on the
// next frame), so the level flow always goes on. A bar that was never set
// up, or a player who is not a registered module user, answers false at once.

#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Template/TemplateRef.h"
#include "Engine/Tween/TweenHandle.h"

namespace lg {

class Image;
class MMOLevelSpot;
class SceneObject;
template <typename T>
class TypeBuilder;

class MMOLevelBar : public Component {
public:
    static constexpr float kPassSeconds = 0.3f;
    /// The bar's length and left end in its own units.
    static constexpr int kBarLength = 900;
    static constexpr int kBarLeft = -480;

    /// Blocks of `pLevelSpan` levels holding `pCurrentLevel`, a spot every
    /// `pLevelDelta` levels; a span or delta below 1 gives no bar.
    void InitBar(int pCurrentLevel, int pLevelSpan, int pLevelDelta);
    void ShowCurrent();
    /// `pPassedLevel` was won: the fill moves on, and `pDelReachSpot` hears
    /// (once) whether the level is one of the spots.
    void PassLevel(int pPassedLevel, std::function<void(bool)> pDelReachSpot);
    MMOLevelSpot* SpawnSpot();

    bool IsInited() const { return mIsInited; }
    int CurrentLevel() const { return mCurrentLevel; }
    int StartLevel() const { return mStartLevel; }
    int EndLevel() const { return mEndLevel; }
    const std::vector<int>& SpotLevels() const { return mSpotLevels; }
    const std::vector<Handle<MMOLevelSpot>>& Spots() const { return mSpots; }
    float Fill() const;
    bool IsPassing() const { return bool(mDelReach); }
    /// The fill for a level in the current block, in [0, 1].
    float FillAt(int pLevel) const;

    static void DefineType(TypeBuilder<MMOLevelBar>& t);

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool IsShown() const;
    /// Ends a running PassLevel: the fill at its end, the spots marked, the continuation run.
    void FinishPass();

    Handle<Image> mImgProgress;
    Handle<SceneObject> mCtnSpot;
    TemplateRef mTplSpot;
    std::vector<Handle<MMOLevelSpot>> mSpots;
    std::vector<int> mSpotLevels;
    int mCurrentLevel = 0;
    int mStartLevel = 0;
    int mEndLevel = 0;
    bool mIsInited = false;

    TweenHandle mPassTween;
    int mPassedLevel = 0;
    std::function<void(bool)> mDelReach;
};

}  // namespace lg
