/*
 * Shows the currency balance and plays its changes. A Coin event reaches OnCoinChange, which sends
 * icons flying for a gain and then calls ShowCoinValueAnim; that pops the difference at once and
 * updates the balance text after a delay. The event's delta decides only the icons, while the
 * popped number is the record's balance minus mShownCoin. SetData must run before the first event,
 * since it sets that starting balance and the resting position of the pop.
 */
#include "Game/UI/Screens/UITopInfo/UITopInfo.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Saturate.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Framework/Audio/AudioManager.h"
#include "Framework/Audio/SoundName.h"
#include "Framework/UI/SceneNodeHelp.h"
#include "Framework/UI/UIManager.h"
#include "Framework/Util/Utilities.h"
#include "Game/Data/UserInfo.h"
#include "Game/Props/Waking/PairItemActive.h"
#include "Game/UI/Screens/Currency/CurrencyText.h"
#include "Game/UI/Screens/Currency/LoadAssetTool.h"
#include "Framework/Config/BlankText.h"
#include "SDK/SDKUtilityTool.h"

namespace lg {
namespace {
constexpr const char* kCoinIcon = "Img_Coin";
constexpr const char* kRobuxIcon = "Img_Robux";
constexpr const char* kCoinText = "Text_Coin";
constexpr const char* kChangeText = "Text_Change";
constexpr const char* kAddButton = "Button_Add";
constexpr const char* kFlyStart = "FlyStart";

// A missing object gives a default Vec2, so the flight still has a start and an end.
Vec2 WorldPosition(const Handle<SceneObject>& object) {
    return object ? object->GetTransform().Position() : Vec2{};
}

void HideNativeAd() { SDKUtilityTool::ShowNative(false, nullptr, nullptr, std::string(kBlankText)); }
}  // namespace

Text* UITopInfo::CoinText() const { return mCoinText.Get(); }
Text* UITopInfo::ChangeText() const { return mChangeText.Get(); }

void UITopInfo::OnCreate() { _CurrentUIType.UIForms_Type = UIFormType::Fixed; }

void UITopInfo::Binding() {
    SceneObject* root = &Owner();
    mCoinIcon = SceneNodeHelp::FindTheChildNode(root, kCoinIcon);
    mRobuxIcon = SceneNodeHelp::FindTheChildNode(root, kRobuxIcon);
    mCoinText = SceneNodeHelp::GetTheChildNodeComponentScripts<Text>(root, kCoinText);
    mChangeText = SceneNodeHelp::GetTheChildNodeComponentScripts<Text>(root, kChangeText);
    mAddButton = SceneNodeHelp::GetTheChildNodeComponentScripts<Button>(root, kAddButton);
    mFlyStart = SceneNodeHelp::FindTheChildNode(root, kFlyStart);
    mCurrencyPair = GetComponent<PairItemActive>();
    if (!mCoinText || !mChangeText) Log::Error("UITopInfo: the balance texts are missing");
}

void UITopInfo::SetData() {
    if (Text* coin = mCoinText.Get()) {
        // The resting position of the pop is taken from the balance text, which no tween here
        // moves, so reopening during a pop does not pick up a halfway position.
        if (RectTransform* rt = coin->GetRect()) mChangeTextBasePos = rt->AnchoredPosition();
        coin->SetText(Utilities::NumForShort(UserInfo::Key()));
    }
    // Counting starts from the balance at opening, so the first pop shows only what changed since.
    mShownCoin = UserInfo::Key();
    SetMMOState();
}

// OnCoinChange tests the same flag to choose the flying icon, so the icons and the bar follow one
// setting.
void UITopInfo::SetMMOState() {
    if (PairItemActive* pair = mCurrencyPair.Get()) pair->SetPairActive(SDKUtilityTool::MMO_IsAccessible());
}

void UITopInfo::OnChageRobux(const EventArg&) { SetMMOState(); }

void UITopInfo::OnCoinChange(const EventArg& obj) {
    const int delta = EventArgAs<int32_t>(obj, 0);
    // A loss or a zero delta sends no icons, but the balance and the pop are still brought up to
    // date below.
    if (delta > 0) {
        if (SDKUtilityTool::MMO_IsAccessible())
            ShowRobuxGetAnim(delta, nullptr);
        else
            ShowCoinGetAnim(delta, nullptr);
    }
    ShowCoinValueAnim(kBalanceDelaySeconds);
}

void UITopInfo::ShowCoinValueAnim(float showTime) {
    Handle<Text> coin = mCoinText;
    // The tween is used as a timer: its step function is empty and only its completion matters.
    // The balance is read at completion, so changes that come close together end on the latest
    // value.
    Tweens::Value(0, 1, showTime, {}).SetOwner(this).OnComplete([coin] {
        if (Text* text = coin.Get()) text->SetText(Utilities::NumForShort(UserInfo::Key()));
    });
    // The difference is taken before mShownCoin moves on. From 100, a change to 130 pops 30; a
    // second one to 150 within the delay pops 20, although the text still reads 100. Subtraction
    // saturates, so extreme balances do not overflow.
    PopCoinChange(SaturatingSub(UserInfo::Key(), mShownCoin));
    mShownCoin = UserInfo::Key();
    AudioManager::PlayAudioEffectMusic(SoundName::kCoin);
}

void UITopInfo::PopCoinChange(int pChangedNum) {
    Text* pop = mChangeText.Get();
    if (!pop) return;
    // A negative number brings its own minus sign from to_string; others need the prefix.
    pop->SetText(pChangedNum < 0 ? std::to_string(pChangedNum) : CurrencyText::kGainPrefix + std::to_string(pChangedNum));
    Color c = pChangedNum > 0 ? mAddColor : mReduceColor;
    // The text starts invisible because the fade below raises the alpha to 1.
    c.a = 0;
    pop->SetColor(c);

    RectTransform* rect = pop->GetRect();
    // A pop may still be running from the previous change. Its sequences are stopped before the
    // position is reset, or they would go on moving and fading the text against the new ones.
    mChangeMoveSeq.Kill(false);
    mChangeFadeSeq.Kill(false);
    if (rect) {
        rect->SetAnchoredPosition(mChangeTextBasePos);
        Tweens::Kill(rect);
        mChangeMoveSeq = Tweens::NewSequence();
        // Down to -70 in 0.3 s, a hold of 0.8 s and back to 0 in 0.3 s: 1.4 s in all, so the pop
        // ends just before the 1.5 s balance delay does.
        mChangeMoveSeq.Append(Tweens::AnchorPos(*rect, {mChangeTextBasePos.x, kPopDrop}, kPopMoveSeconds)
                                  .SetEase(Ease::OutBounce))
            .AppendInterval(kPopHoldSeconds)
            .Append(Tweens::AnchorPos(*rect, {mChangeTextBasePos.x, 0}, kPopMoveSeconds).SetEase(Ease::InBounce))
            .SetOwner(this);
    }
    Tweens::Kill(pop);
    mChangeFadeSeq = Tweens::NewSequence();
    // The fade uses the same three durations as the move and so stays in step with it. It is a
    // separate sequence, so the text still fades in and out when it has no rect.
    mChangeFadeSeq.Append(Tweens::Fade(*pop, 1, kPopMoveSeconds))
        .AppendInterval(kPopHoldSeconds)
        .Append(Tweens::Fade(*pop, 0, kPopMoveSeconds))
        .SetOwner(this);
}

// The icons fly from the start node to the coin icon, under the pop-up root when there is a UI
// manager. The callback is moved into the call and cannot be used here afterwards.
void UITopInfo::ShowCoinGetAnim(int count, std::function<void()> callBack) {
    HideNativeAd();
    UIManager* ui = UIManager::GetInstance();
    LoadAssetTool::ShowMoneyGetAnim(WorldPosition(mFlyStart), WorldPosition(mCoinIcon), ui ? ui->TraPopUp() : nullptr,
                                    std::move(callBack), count);
}

void UITopInfo::ShowRobuxGetAnim(int count, std::function<void()> callBack) {
    HideNativeAd();
    UIManager* ui = UIManager::GetInstance();
    LoadAssetTool::ShowRobuxGetAnim(WorldPosition(mFlyStart), WorldPosition(mRobuxIcon),
                                    ui ? ui->TraPopUp() : nullptr, std::move(callBack), count);
}

void UITopInfo::ListenerAdd() {
    EventUtil::AddListener(UIEventID::Coin, this, &UITopInfo::OnCoinChange);
    BindBtn(mAddButton.Get(), [this] { OnAddKeyClick(); });
    EventUtil::AddListener(UIEventID::ChangeRobux, this, &UITopInfo::OnChageRobux);
}

// Undoes what ListenerAdd did, so that a closed bar gets no more events and a reopened one does
// not handle each event twice.
void UITopInfo::ListenerRemove() {
    EventUtil::RemoveListener(UIEventID::Coin, this, &UITopInfo::OnCoinChange);
    EventUtil::RemoveListener(UIEventID::ChangeRobux, this, &UITopInfo::OnChageRobux);
    if (Button* add = mAddButton.Get()) add->RemoveAllListeners();
}

void UITopInfo::DefineType(TypeBuilder<UITopInfo>& t) {
    t.Base<BaseUIForm>();
    // Registered as fields so that the editor can replace the green and red defaults.
    t.Field("mAddColor", &UITopInfo::mAddColor);
    t.Field("mReduceColor", &UITopInfo::mReduceColor);
}

LG_REGISTER_COMPONENT(UITopInfo) { UITopInfo::DefineType(t); }

}  // namespace lg
