#pragma once
// What the two level-complete screens share: the multiplier needle and its
// scale, the reward text, the claim buttons shown at opening, the review
// request and the hidden skin progress block.
//
// The needle moves along its local x between mRollArea.x and mRollArea.y;
// the multiplier is read from its distance to the centre (|x|): the first
// of the areas [x, y) that holds it gives 3, 2 or 1.5, none gives 1.

#include <string>

#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"
#include "Framework/UI/BaseUIForm.h"

namespace lg {

class Button;
class RectTransform;
class Text;

class WinScreenBase : public BaseUIForm {
public:
    /// The text that stands before a gained amount.
    static constexpr const char* kGainPrefix = "+";
    /// How long the no-thanks button waits after the opening while the needle runs.
    static constexpr float kNoThanksDelay = 2.1f;
    /// The needle and the ad button show once the reward-module level is above this.
    static constexpr int kRollerFromMMOLevel = 3;

    static bool IsInArea(float pVal, Vec2 pArea) { return pArea.x <= pVal && pVal < pArea.y; }
    /// The multiplier for a needle at local x.
    float MultipleAt(float needleX) const;
    /// Recomputes mCurMultiple from the needle and rewrites the reward text.
    void SetMultiple();
    /// The multiplied reward shown: mCurMultiple x mRewardNum as a float,
    /// truncated towards zero.
    int MultipliedReward() const;
    /// The part an ad adds to the base reward: trunc((mCurMultiple - 1) x mRewardNum).
    int ExtraReward() const;
    /// Hides the skin progress block and shows the block that stands in its place.
    void ShowSkinPro();

    /// The rewarded ad of the multiplied claim. When it pays out while the
    /// same showing is still unclaimed, ClaimFromAd runs and the extra part is
    /// added; a result for an earlier showing, or after the claim, grants nothing.
    void PlayAdClaim();

    float CurMultiple() const { return mCurMultiple; }
    bool IsClaimed() const { return mIsClaimed; }
    int RewardNum() const { return mRewardNum; }
    bool IsRollerOn() const { return mIsRollerOn; }
    int RollDir() const { return mRollDir; }

    static void DefineType(TypeBuilder<WinScreenBase>& t);

    // Editor values, in the needle's local units.
    Vec2 mRollArea{-300, 300};
    Vec2 m3XArea{0, 48};
    Vec2 m2XArea{48, 128};
    Vec2 m1_5XArea{128, 224};
    float mRollSpeed = 50;

protected:
    /// Finds the children both screens have; the native-ad area goes by `nativeAreaName`.
    void BindCommon(const std::string& nativeAreaName);
    void RemoveButtonListeners();
    /// Asks for the store review when the highest level reached is one past
    /// the remote review level.
    void RequestReview();
    /// The one-key text, the needle and ad button by the module level, the
    /// base reward and the claim buttons (with the delayed no-thanks).
    void FillReward();
    static std::string GainText(int amount);
    /// A new showing: nothing claimed yet.
    void BeginShowing();
    /// True once per showing: the claim that counts.
    bool TakeClaim();
    /// The claim of a paid-out ad (the base reward and the road on).
    virtual void ClaimFromAd() = 0;

    void OnUpdate() override;

    Handle<Button> mNoThanksButton;
    Handle<Button> mNextButton;
    Handle<Text> mOneKeyText;
    Handle<SceneObject> mSkinProgressGroup;
    Handle<SceneObject> mNoSkinProgressGroup;
    Handle<Text> mRewardText;
    Handle<RectTransform> mNeedle;
    Handle<Button> mAdMultiplyButton;
    Handle<SceneObject> mRollerGroup;
    Handle<RectTransform> mNativeAdArea;

    int mRewardNum = 200;
    float mCurMultiple = 1;
    bool mIsRollerOn = false;
    int mRollDir = 1;

private:
    bool mIsClaimed = false;
    int mShowing = 0;  // counts showings, so a late ad result knows its own
};

}  // namespace lg
