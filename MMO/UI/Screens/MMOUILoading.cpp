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
#include "MMO/Data/MMOUserData.h"

namespace lg {

void MMOUILoading::OnInit() {
    if (SceneObject* sign = mGobFirstSign.Get()) mTxtFirstSign = sign->GetComponentInChildren<Text>(true);
}

void MMOUILoading::OnOpen() {
    const bool firstLoad = !MMOUserData::Instance().HasFirstLoaded();
    if (SceneObject* sign = mGobFirstSign.Get()) sign->SetActive(firstLoad);
    mTweenProgress.Kill();
    SetFill(0);
    const float target = 0.93f + 0.04f * float(MMORandom::Unit());
    mTweenProgress = Tweens::Value(0.0f, target, firstLoad ? kFirstSeconds : kSeconds, [this](float v) { SetFill(v); })
                         .SetEase(Ease::Linear)
                         .SetOwner(this)
                         .OnComplete([this] { OnInitOver(); });
}

void MMOUILoading::SetFill(float pFill) {
    mFill = pFill;
    if (Image* bar = mImgProgress.Get()) bar->SetFillAmount(pFill);
    if (Text* text = mTxtProgress.Get()) {
        const long long percent = std::llround(std::clamp(pFill * 100.0f, 0.0f, 100.0f));
        text->SetText(MMOTextFormat::Format(MMOTexts::kProgressFormat, percent));
    }
}

void MMOUILoading::OnInitOver() {
    if (InternetReachability::IsReachable()) {
        if (DelInitOver) DelInitOver();
        return;
    }
    if (SceneObject* sign = mGobFirstSign.Get()) sign->SetActive(true);
    if (Text* text = mTxtFirstSign.Get()) text->SetKey(MMOTexts::kTextNoInternet);
    mIsWaitingNet = true;
}

void MMOUILoading::NotifyInitOver() {
    if (!IsOpened() || !mIsWaitingNet) return;
    if (SceneObject* sign = mGobFirstSign.Get()) sign->SetActive(false);
    if (DelInitOver) DelInitOver();
}

void MMOUILoading::FinishRest() {
    mTweenProgress.Kill();
    mTweenProgress = Tweens::Value(mFill, 1.0f, kRestSeconds, [this](float v) { SetFill(v); })
                         .SetEase(Ease::Linear)
                         .SetOwner(this)
                         .OnComplete([this] { OnLoadOver(); });
}

void MMOUILoading::OnLoadOver() {
    if (DelLoadOver) DelLoadOver();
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
