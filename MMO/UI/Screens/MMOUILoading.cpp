#include "MMO/UI/Screens/MMOUILoading.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/SceneObject.h"
#include "Engine/Net/InternetReachability.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "MMO/Core/MMORandom.h"
#include "MMO/Core/MMOTextFormat.h"
#include "MMO/Core/MMOTexts.h"
#include "MMO/Data/MMOLanguage.h"
#include "MMO/Data/MMOUserData.h"

namespace lg {
namespace {
constexpr const char* kTextFirstSign = "MMO_Loading_First";
constexpr const char* kTextNoInternet = "MMO_Loading_NoInternet";
}  // namespace

float MMOUILoading::Fill() const {
    const Image* bar = mImgProgress.Get();
    return bar ? bar->FillAmount() : 0.0f;
}

std::string MMOUILoading::PercentText(float pFill) {
    const double percent = std::isfinite(pFill) ? std::clamp(double(pFill) * 100, 0.0, 100.0) : 0.0;
    return MMOTextFormat::Format(MMOTexts::kPercentFormat, std::round(percent * 10) / 10);
}

void MMOUILoading::OnInit() {
    if (SceneObject* sign = mGobFirstSign.Get()) mTxtFirstSign = sign->GetComponentInChildren<Text>(true);
}

void MMOUILoading::OnOpen() {
    const bool firstLoad = !MMOUserData::Instance().HasFirstLoaded();
    if (SceneObject* sign = mGobFirstSign.Get()) sign->SetActive(firstLoad);
    if (Text* text = mTxtFirstSign.Get()) MMOLanguage::Apply(*text, kTextFirstSign);
    mTweenProgress.Kill(false);
    mLoadOverRan = false;
    Image* bar = mImgProgress.Get();
    if (bar) bar->SetFillAmount(0);
    UpdateText();
    const float target = kTargetMin + float(MMORandom::Unit()) * (kTargetMax - kTargetMin);
    Handle<MMOUILoading> self(this);
    auto step = [self] {
        if (self) self->UpdateText();
    };
    auto over = [self] {
        if (self) self->OnInitOver();
    };
    const float seconds = firstLoad ? kFirstSeconds : kSeconds;
    if (bar)
        mTweenProgress = Tweens::Fill(*bar, target, seconds).SetEase(Ease::Linear).OnUpdate(step).OnComplete(over);
    else
        mTweenProgress = Tweens::DelayedCall(seconds, over);
    mTweenProgress.SetOwner(this);
}

void MMOUILoading::UpdateText() {
    if (Text* text = mTxtProgress.Get()) MMOLanguage::SetText(*text, PercentText(Fill()));
}

void MMOUILoading::OnInitOver() {
    if (InternetReachability::IsReachable()) {
        RunInitOver();
        return;
    }
    if (SceneObject* sign = mGobFirstSign.Get()) sign->SetActive(true);
    if (Text* text = mTxtFirstSign.Get()) MMOLanguage::Apply(*text, kTextNoInternet);
    mIsWaitingNet = true;
}

void MMOUILoading::NotifyInitOver() {
    if (!IsOpened() || !mIsWaitingNet) return;
    if (SceneObject* sign = mGobFirstSign.Get()) sign->SetActive(false);
    RunInitOver();
}

void MMOUILoading::RunInitOver() {
    // The game's start-up runs once in a run.
    if (mInitOverRan) return;
    mInitOverRan = true;
    if (DelInitOver) {
        std::function<void()> action = DelInitOver;
        action();
    }
}

void MMOUILoading::FinishRest() {
    // Dropped without finishing: its end would be the start-up's once more.
    mTweenProgress.Kill(false);
    Handle<MMOUILoading> self(this);
    auto step = [self] {
        if (self) self->UpdateText();
    };
    auto over = [self] {
        if (self) self->OnLoadOver();
    };
    if (Image* bar = mImgProgress.Get())
        mTweenProgress = Tweens::Fill(*bar, 1, kRestSeconds).SetEase(Ease::Linear).OnUpdate(step).OnComplete(over);
    else
        mTweenProgress = Tweens::DelayedCall(kRestSeconds, over);
    mTweenProgress.SetOwner(this);
}

void MMOUILoading::OnLoadOver() {
    if (mLoadOverRan) return;
    mLoadOverRan = true;
    if (DelLoadOver) {
        std::function<void()> action = DelLoadOver;
        action();
    }
    Close();
}

void MMOUILoading::DefineType(TypeBuilder<MMOUILoading>& t) {
    t.Base<MMOUIBase>();
    t.Field("mGobFirstSign", &MMOUILoading::mGobFirstSign);
    t.Field("mTxtProgress", &MMOUILoading::mTxtProgress);
    t.Field("mImgProgress", &MMOUILoading::mImgProgress);
}

LG_REGISTER_COMPONENT(MMOUILoading) { MMOUILoading::DefineType(t); }

}  // namespace lg
