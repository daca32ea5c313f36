/*
 * Swings a needle across a strip, turns its distance from the centre into a reward multiplier, and
 * pays a level's reward once per opening. BindCommon must run first to fill the child handles;
 * each opening then calls BeginShowing and FillReward, after which OnUpdate moves the needle and
 * refreshes the text through SetMultiple. Claims meet in mIsClaimed, which TakeClaim sets and
 * BeginShowing clears, while mShowing lets an ad callback recognise the opening it was started in.
 */
#include "Game/UI/Screens/UIWin/WinScreenBase.h"

#include <cmath>
#include <functional>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Framework/Core/EventUtil.h"
#include "Framework/Timer/Timer.h"
#include "Framework/UI/SceneNodeHelp.h"
#include "Game/Data/UserInfo.h"
#include "Game/Skins/SkinTable.h"
#include "SDK/ADHelper.h"
#include "SDK/SDKUtilityTool.h"

namespace lg {
namespace {

// A missing child is logged and gives an empty handle. The methods below test each handle before
// use, so one misnamed node costs its own part of the screen and the rest still works.
template <typename T>
Handle<T> Child(SceneObject& root, const char* name) {
    T* found = SceneNodeHelp::GetTheChildNodeComponentScripts<T>(&root, name);
    if (!found) Log::Error("Win screen '{}': no child '{}' of the kind it needs", root.Name(), name);
    return Handle<T>(found);
}

Handle<SceneObject> ChildObject(SceneObject& root, const char* name) {
    SceneObject* found = SceneNodeHelp::FindTheChildNode(&root, name);
    if (!found) Log::Error("Win screen '{}': no child '{}'", root.Name(), name);
    return Handle<SceneObject>(found);
}

void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the object that owns the component, so a whole button disappears along with its
// children.
template <typename T>
void SetShown(const Handle<T>& c, bool shown) {
    if (T* t = c.Get()) t->Owner().SetActive(shown);
}

}  // namespace

// The areas are half-open and tested from the highest multiplier down. With the default areas x =
// -48 gives |x| = 48, which is outside [0, 48) and inside [48, 128), so the result is 2; from 224
// outwards it is 1. If edited areas overlap, the higher multiplier wins.
float WinScreenBase::MultipleAt(float needleX) const {
    float a = std::fabs(needleX);
    if (IsInArea(a, m3XArea)) return 3.0f;
    if (IsInArea(a, m2XArea)) return 2.0f;
    if (IsInArea(a, m1_5XArea)) return 1.5f;
    return 1.0f;
}

int WinScreenBase::MultipliedReward() const { return int(std::trunc(mCurMultiple * float(mRewardNum))); }

// Truncated separately from the base: a reward of 25 at 1.5 gives 12, and 25 + 12 equals the 37
// that MultipliedReward shows.
int WinScreenBase::ExtraReward() const { return int(std::trunc((mCurMultiple - 1.0f) * float(mRewardNum))); }

void WinScreenBase::SetMultiple() {
    // Without a needle the last multiplier stays in force and the text is still rewritten from it.
    if (RectTransform* needle = mNeedle.Get()) mCurMultiple = MultipleAt(needle->GetTransform().LocalPosition().x);
    if (Text* text = mRewardText.Get()) text->SetText(GainText(MultipliedReward()));
}

// IsShowAllSkins picks which of the two blocks is active; the other is switched off in the same
// call.
void WinScreenBase::ShowSkinPro() {
    bool showAll = PlayerSkinTable().IsShowAllSkins();
    SetShown(mSkinProgressGroup.Get(), showAll);
    SetShown(mNoSkinProgressGroup.Get(), !showAll);
}

std::string WinScreenBase::GainText(int amount) { return kGainPrefix + std::to_string(amount); }

void WinScreenBase::BindCommon(const std::string& nativeAreaName) {
    SceneObject& root = Owner();
    mNoThanksButton = Child<Button>(root, "NoThanksButton");
    mNextButton = Child<Button>(root, "NextButton");
    mOneKeyText = Child<Text>(root, "OneKeyText");
    mSkinProgressGroup = ChildObject(root, "SkinProgressGroup");
    mNoSkinProgressGroup = ChildObject(root, "NoSkinProgressGroup");
    mRewardText = Child<Text>(root, "RewardText");
    mNeedle = Child<RectTransform>(root, "Needle");
    mAdMultiplyButton = Child<Button>(root, "AdMultiplyButton");
    mRollerGroup = ChildObject(root, "RollerGroup");
    mNativeAdArea = Child<RectTransform>(root, nativeAreaName.c_str());
}

void WinScreenBase::RemoveButtonListeners() {
    for (const Handle<Button>* b : {&mNoThanksButton, &mAdMultiplyButton, &mNextButton})
        if (Button* button = b->Get()) button->RemoveAllListeners();
}

void WinScreenBase::RequestReview() {
    LevelInfo info = UserInfo::GetLevelInfoByType(UserInfo::CurLevelType());
    // An exact match, so the request belongs to one level: with a remote value of 5 it is made
    // while MaxPlayerLv is 6, and no longer at 7.
    if (info.MaxPlayerLv - 1 == SDKUtilityTool::GetIntByOnline(ORVParamKey::ShowReviewLevel)) SDKUtilityTool::Review();
}

void WinScreenBase::FillReward() {
    if (Text* text = mOneKeyText.Get()) text->SetText(GainText(1));
    ShowSkinPro();
    EventUtil::SendMessage(UIEventID::OpenUIWin);
    // The comparison is strict: level 3 gets the plain next button, level 4 gets the needle and
    // the ad button, with no-thanks following later.
    mIsRollerOn = UserInfo::MMOLevel() > kRollerFromMMOLevel;
    SetShown(mAdMultiplyButton, mIsRollerOn);
    SetShown(mRollerGroup.Get(), mIsRollerOn);
    mRewardNum = SDKUtilityTool::GetRewardDiamondOfLevel();
    // The plain base amount. With the needle running, the next OnUpdate replaces it with the
    // multiplied one; without it, this text stays.
    if (Text* text = mRewardText.Get()) text->SetText(GainText(mRewardNum));
    SetShown(mNextButton, !mIsRollerOn);
    SetShown(mNoThanksButton, false);
    if (mIsRollerOn) {
        // Not cancelled at close: it only shows the button, which the next
        // opening hides again before it starts a timer of its own.
        Handle<Button> noThanks = mNoThanksButton;
        Timer::Creator(kNoThanksDelay, std::function<void()>([noThanks] { SetShown(noThanks, true); }));
    }
}

void WinScreenBase::BeginShowing() {
    // Clearing the claim alone would let an ad from the previous opening pay into this one; the
    // new number makes its comparison in PlayAdClaim fail.
    ++mShowing;
    mIsClaimed = false;
}

// Tests and sets in one step, so callers must grant the reward only when this returns true.
bool WinScreenBase::TakeClaim() {
    if (mIsClaimed) return false;
    mIsClaimed = true;
    return true;
}

// The tap itself claims nothing. Until the ad pays, another button can still take the claim, and
// the callback then finds mIsClaimed set and grants nothing.
void WinScreenBase::PlayAdClaim() {
    Handle<WinScreenBase> self(this);
    int showing = mShowing;
    // The ad pays the multiplier shown at the tap; the needle runs on while the ad does.
    const int extra = ExtraReward();
    ADHelper::PlayRV(ORVRVPositionName::RV_Get_Gems, [self, showing, extra] {
        WinScreenBase* win = self.Get();
        if (!win || win->mShowing != showing || win->mIsClaimed || !win->Owner().ActiveInHierarchy()) {
            Log::Info("Win screen: a rewarded ad paid after this showing's reward was claimed; nothing more is granted");
            return;
        }
        // ClaimFromAd pays the base reward and may close the screen, so the extra part comes from
        // the captured value and not from the screen. With a base of 200 at 3x, 200 is paid there
        // and 400 here.
        win->ClaimFromAd();
        UserInfo::AddKey(extra);
    });
}

void WinScreenBase::OnUpdate() {
    if (!mIsRollerOn) return;
    RectTransform* needle = mNeedle.Get();
    if (!needle) return;
    Transform& t = needle->GetTransform();
    Vec2 p = t.LocalPosition();
    // Scaled by frame time, so the speed is in local units per second: at the defaults one
    // crossing of 600 units takes 12 seconds.
    float x = p.x + float(mRollDir) * mRollSpeed * Time::Delta();
    if (x >= mRollArea.y) {
        x = mRollArea.y;
        // The direction is assigned, not negated, and x is clamped to the edge, so a long frame
        // cannot leave the needle flipping back and forth outside the area.
        mRollDir = -1;
    } else if (x <= mRollArea.x) {
        x = mRollArea.x;
        mRollDir = 1;
    }
    t.SetLocalPosition({x, p.y});
    SetMultiple();
}

void WinScreenBase::DefineType(TypeBuilder<WinScreenBase>& t) {
    t.Base<BaseUIForm>();
    t.Field("mRollArea", &WinScreenBase::mRollArea);
    t.Field("m3XArea", &WinScreenBase::m3XArea);
    t.Field("m2XArea", &WinScreenBase::m2XArea);
    t.Field("m1_5XArea", &WinScreenBase::m1_5XArea);
    t.Field("mRollSpeed", &WinScreenBase::mRollSpeed);
}

LG_REGISTER_COMPONENT(WinScreenBase) { WinScreenBase::DefineType(t); }

}  // namespace lg
