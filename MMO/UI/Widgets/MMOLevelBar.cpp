#include "MMO/UI/Widgets/MMOLevelBar.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Image.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Module/MMOModule.h"

namespace lg {

bool MMOLevelBar::IsShown() const {
    MMOModule* module = MMOModule::Instance();
    return module && module->IsAccessible() && MMOUserData::Instance().HasRegistered();
}

void MMOLevelBar::InitBar(int pCurrentLevel, int pLevelSpan, int pLevelDelta) {
    const bool shown = IsShown() && pLevelSpan > 0 && pLevelDelta > 0;
    Owner().SetActive(shown);
    if (!shown) return;
    mIsInited = true;
    mCurrentLevel = pCurrentLevel;
    const int block = (pCurrentLevel - 1) / pLevelSpan;
    mStartLevel = pLevelSpan * block;
    mEndLevel = pLevelSpan * (block + 1);
    mSpotLevels.clear();
    for (int i = 1; i <= pLevelSpan / pLevelDelta; ++i) mSpotLevels.push_back(mStartLevel + i * pLevelDelta);
    ShowCurrent();
}

float MMOLevelBar::FillAt(int pLevel) const {
    const int span = mEndLevel - mStartLevel;
    return span > 0 ? std::clamp(float(pLevel - mStartLevel) / float(span), 0.0f, 1.0f) : 0.0f;
}

void MMOLevelBar::SetFill(float pFill) {
    mFill = pFill;
    if (Image* bar = mImgProgress.Get()) bar->SetFillAmount(pFill);
}

void MMOLevelBar::ShowCurrent() {
    if (mIsInited && IsShown()) SetFill(FillAt(mCurrentLevel - 1));
}

void MMOLevelBar::PassLevel(int pPassedLevel, std::function<void(bool)> pDelReachSpot) {
    bool reached = false;
    if (mIsInited && IsShown()) {
        SetFill(FillAt(pPassedLevel));
        reached = std::find(mSpotLevels.begin(), mSpotLevels.end(), pPassedLevel) != mSpotLevels.end();
    }
    if (pDelReachSpot) pDelReachSpot(reached);
}

void MMOLevelBar::DefineType(TypeBuilder<MMOLevelBar>& t) { t.Field("mImgProgress", &MMOLevelBar::mImgProgress); }

LG_REGISTER_COMPONENT(MMOLevelBar) { MMOLevelBar::DefineType(t); }

}  // namespace lg
