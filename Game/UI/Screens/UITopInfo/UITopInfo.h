#pragma once
// The top bar over the Main and the Game scene: the currency balance. Every
// change of the balance pops the amount gained or lost beside it; gains also
// send currency icons flying to it. The balance text changes once the icons
// have had time to land.

#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"
#include "Engine/Tween/TweenHandle.h"
#include "Framework/Core/EventUtil.h"
#include "Framework/UI/BaseUIForm.h"

namespace lg {

class Button;
class PairItemActive;
class RectTransform;
class SceneObject;
class Text;

class UITopInfo : public BaseUIForm {
public:
    static constexpr float kBalanceDelaySeconds = 1.5f;
    static constexpr float kPopDrop = -70.0f;
    static constexpr float kPopMoveSeconds = 0.3f;
    static constexpr float kPopHoldSeconds = 0.8f;

    void ListenerRemove() override;
    void Binding() override;
    void SetData() override;
    void ListenerAdd() override;

    void SetMMOState();
    void OnChageRobux(const EventArg&);
    void OnCoinChange(const EventArg& obj);
    void ShowCoinValueAnim(float showTime);
    void PopCoinChange(int pChangedNum);
    void ShowCoinGetAnim(int count, std::function<void()> callBack);
    void ShowRobuxGetAnim(int count, std::function<void()> callBack);
    void OnAddKeyClick() {}

    Text* CoinText() const;
    Text* ChangeText() const;

    static void DefineType(TypeBuilder<UITopInfo>& t);

    // Editor fields.
    Color mAddColor{0, 1, 0, 1};
    Color mReduceColor{1, 0, 0, 1};

protected:
    void OnCreate() override;

private:
    Handle<SceneObject> mCoinIcon;
    Handle<SceneObject> mRobuxIcon;
    Handle<Text> mCoinText;
    Handle<Text> mChangeText;
    Handle<Button> mAddButton;
    Handle<SceneObject> mFlyStart;
    Handle<PairItemActive> mCurrencyPair;
    Vec2 mChangeTextBasePos;
    int mShownCoin = 0;
    TweenHandle mChangeMoveSeq;
    TweenHandle mChangeFadeSeq;
};

}  // namespace lg
