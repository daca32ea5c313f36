/*
 * Shows progress through the block of levels that holds the current one, with marker spots along
 * the bar. InitBar sets the block and builds the spots, and PassLevel then animates to a finished
 * level and reports whether a spot was reached. A non-empty mDelReach means a pass is running;
 * whichever way the pass ends takes that callback out before using it, so it runs once.
 * Completion, a kill, a new pass and the frame update all end in FinishPass, while destruction
 * posts the answer instead.
 */
#include "MMO/UI/Widgets/MMOLevelBar.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "MMO/Core/MMOUtils.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Module/MMOModule.h"
#include "MMO/UI/Widgets/MMOLevelSpot.h"

namespace lg {

bool MMOLevelBar::IsShown() const {
    MMOModule* module = MMOModule::Instance();
    return module && module->IsAccessible() && MMOUserData::Instance().HasRegistered();
}

float MMOLevelBar::Fill() const { return mImgProgress ? mImgProgress->FillAmount() : 0.0f; }

// Both arguments count from the block's start: in the block 10 to 20, level 13 gives 3 of 10.
float MMOLevelBar::FillAt(int pLevel) const {
    return MMOUtils::FillRatio(double(pLevel) - mStartLevel, double(mEndLevel) - mStartLevel);
}

void MMOLevelBar::InitBar(int pCurrentLevel, int pLevelSpan, int pLevelDelta) {
    const bool shown = IsShown();
    Owner().SetActive(shown);
    if (!shown) return;
    // Both values are divisors below, so zero must not get past this point.
    if (pLevelSpan < 1 || pLevelDelta < 1) {
        Log::Warn("MMOLevelBar: blocks of {} levels with a spot every {} make no bar", pLevelSpan, pLevelDelta);
        mIsInited = false;
        Owner().SetActive(false);
        return;
    }
    // Comes before the block changes, because ending a pass still needs the old range and the old
    // spots.
    FinishPass();
    mIsInited = true;
    mCurrentLevel = pCurrentLevel;
    // The subtraction keeps a block's last level inside it. With a span of 10, level 10 gives
    // block 0 (0 to 10) and level 11 gives block 1 (10 to 20).
    const int block = (pCurrentLevel - 1) / pLevelSpan;
    mStartLevel = pLevelSpan * block;
    mEndLevel = pLevelSpan * (block + 1);

    SceneObject* container = mCtnSpot ? mCtnSpot.Get() : &Owner();
    for (size_t i = 0; i < container->ChildCount(); ++i) Destroy(container->Child(i));
    mSpots.clear();
    mSpotLevels.clear();
    const int step = kBarLength / pLevelSpan;
    // With a span of 10 and a spot every 3, three spots are made; in the block starting at 10 they
    // stand for 13, 16 and 19, and the remaining level gets none.
    for (int i = 1; i <= pLevelSpan / pLevelDelta; ++i) {
        MMOLevelSpot* spot = SpawnSpot();
        if (!spot) break;
        spot->SetLevel(mStartLevel + i * pLevelDelta);
        if (auto* rect = spot->GetComponent<RectTransform>())
            rect->SetAnchoredPosition({float(step * i * pLevelDelta + kBarLeft), 0});
        mSpots.emplace_back(spot);
        // The levels are also kept as plain numbers, since OnDestroy needs them without relying on
        // the spot objects.
        mSpotLevels.push_back(spot->Level());
    }
    ShowCurrent();
}

// Null means the template could not be made or lacks its component; InitBar then stops adding
// spots and keeps those already made.
MMOLevelSpot* MMOLevelBar::SpawnSpot() {
    SceneObject* container = mCtnSpot ? mCtnSpot.Get() : &Owner();
    SceneObject* made = mTplSpot.Instantiate(container);
    if (!made) return nullptr;
    made->SetActive(true);
    MMOLevelSpot* spot = made->GetComponent<MMOLevelSpot>();
    if (!spot) {
        Log::Error("MMOLevelBar: the spot template {} has no MMOLevelSpot", mTplSpot.Path());
        Destroy(made);
    }
    return spot;
}

// The current level is still to be played, so the fill and spots stand at the one before it: at
// level 11 in the block 10 to 20 the bar is empty.
void MMOLevelBar::ShowCurrent() {
    if (!mIsInited || !IsShown()) return;
    if (Image* bar = mImgProgress.Get()) bar->SetFillAmount(FillAt(mCurrentLevel - 1));
    for (const Handle<MMOLevelSpot>& spot : mSpots)
        if (spot) spot->SetPassed(mCurrentLevel - 1);
}

void MMOLevelBar::PassLevel(int pPassedLevel, std::function<void(bool)> pDelReachSpot) {
    // A pass still running ends first: each one's continuation runs once.
    FinishPass();
    Image* bar = mImgProgress.Get();
    if (!mIsInited || !IsShown() || !bar) {
        // Without a bar to animate the caller is answered at once, so a flow waiting on the
        // callback does not hang.
        if (pDelReachSpot) pDelReachSpot(false);
        return;
    }
    mPassedLevel = pPassedLevel;
    // An empty callback is replaced by one that does nothing, because an empty mDelReach would
    // mean that no pass is running.
    mDelReach = pDelReachSpot ? std::move(pDelReachSpot) : [](bool) {};
    Handle<MMOLevelBar> self(this);
    auto finish = [self] {
        if (MMOLevelBar* b = self.Get()) b->FinishPass();
    };
    // Completion and kill may both call finish; the second call finds mDelReach empty and returns.
    mPassTween = Tweens::Fill(*bar, FillAt(pPassedLevel), kPassSeconds).OnComplete(finish).OnKill(finish);
}

void MMOLevelBar::FinishPass() {
    if (!mDelReach) return;
    std::function<void(bool)> reach = std::move(mDelReach);
    // Emptied before the kill, whose OnKill handler enters this method again and must find nothing
    // to do.
    mDelReach = nullptr;
    mPassTween.Kill(false);
    if (Image* bar = mImgProgress.Get()) bar->SetFillAmount(FillAt(mPassedLevel));
    bool reached = false;
    // Does not stop at the first spot reached, as each spot has to be given the passed level.
    for (const Handle<MMOLevelSpot>& spot : mSpots)
        if (spot && spot->SetPassed(mPassedLevel)) reached = true;
    // Runs last, so a callback that starts another pass finds this one fully ended.
    reach(reached);
}

void MMOLevelBar::OnUpdate() {
    // A tween that ended without a word (its image went) still ends the pass.
    if (mDelReach && !mPassTween.IsActive()) FinishPass();
}

void MMOLevelBar::OnDestroy() {
    if (!mDelReach) return;
    // The bar goes mid-pass (its overlay closed): the level flow goes on next frame, not inside a teardown.
    std::function<void(bool)> reach = std::move(mDelReach);
    mDelReach = nullptr;
    // Works from the numbers alone: with spots at 13, 16 and 19, a pass of 16 answers true and one
    // of 17 false.
    const bool reached = std::find(mSpotLevels.begin(), mSpotLevels.end(), mPassedLevel) != mSpotLevels.end();
    MainThread::Post([reach, reached] { reach(reached); });
}

void MMOLevelBar::DefineType(TypeBuilder<MMOLevelBar>& t) {
    t.Field("mImgProgress", &MMOLevelBar::mImgProgress);
    t.Field("mCtnSpot", &MMOLevelBar::mCtnSpot);
    t.Field("mTplSpot", &MMOLevelBar::mTplSpot);
}

LG_REGISTER_COMPONENT(MMOLevelBar) { MMOLevelBar::DefineType(t); }

}  // namespace lg
