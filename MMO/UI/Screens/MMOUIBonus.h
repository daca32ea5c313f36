#pragma once
// The bonuses the module offers around a level: the diamond bonus pop-up
// (take an amount, or twice as much for a rewarded ad), the install bonus
// (a fixed amount for a rewarded ad), the floating bubble that leads to a
// diamond bonus, and the skin-piece card (pieces added; an ad doubles them).
// The diamonds belong to the game: they are granted through the agent. Each
// opening grants at most once: the buttons stop answering once a grant or
// a close has begun.

#include <functional>

#include "Engine/Core/Handle.h"
#include "Engine/Tween/TweenHandle.h"
#include "MMO/UI/MMOBonusType.h"
#include "MMO/UI/MMOUIPop.h"

namespace lg {

class Button;
class Text;
struct MMODataSkin;

class MMOUIBonusGeneral : public MMOUIPop {
public:
    void OnInit() override;
    void OnOpen() override;
    void SetType(MMOBonusType pType);
    MMOBonusType Type() const { return mBonusType; }
    int BonusNum() const { return mBonusNum; }
    /// The rewarded-ad position of the current type.
    std::string GetRVPosStr() const;
    void OnClickAd();
    void OnClickNo();
    void WatchResult(bool pResult);

    /// The plain amount for a balance: 55..99 below 95000, then less the
    /// nearer the balance is to 100000, never below 1.
    static int DrawBonus(int pDiamond);

    static void DefineType(TypeBuilder<MMOUIBonusGeneral>& t);

private:
    void Grant(int pAmount);

    Handle<Text> mTxtTitle;
    Handle<Text> mTxtBonus;
    Handle<Text> mTxtAdBonus;
    Handle<Button> mBtnAd;
    Handle<Button> mBtnNo;
    MMOBonusType mBonusType = MMOBonusType::LevelProgress;
    int mBonusNum = 55;
    bool mIsDone = false;
};

class MMOUIBonusInstall : public MMOUIPop {
public:
    void OnInit() override;
    void OnOpen() override;
    int BonusNum() const { return mBonusNum; }
    void OnClickYes();
    void OnClickNo();
    void WatchResult(bool pResult);

    static void DefineType(TypeBuilder<MMOUIBonusInstall>& t);

private:
    Handle<Text> mTxtBonus;
    Handle<Button> mBtnYes;
    Handle<Button> mBtnNo;
    int mBonusNum = 1000;
    bool mIsDone = false;
};

class MMOUIBubble : public MMOUIBase {
public:
    static constexpr float kFloatSeconds = 10.0f;

    /// The bubble was tapped.
    std::function<void()> DelClickBubble;

    void OnInit() override;
    void OnOpen() override;
    void OnClickBubble();

    static void DefineType(TypeBuilder<MMOUIBubble>& t);

private:
    Handle<Button> mBtnBubble;
    TweenHandle mFloat;
};

class MMOUISkinPiece : public MMOUIBase {
public:
    void OnInit() override;
    void OnOpen() override;
    /// The card of `pData`, whose pieces were just raised by `pAddCount`.
    void ConfigSkin(const MMODataSkin& pData, int pAddCount);
    int SkinID() const { return mSkinID; }
    int AddCount() const { return mAddCount; }
    void OnClickDouble();
    void OnClickClaim();
    void DoubleGet(bool pResult);

    static void DefineType(TypeBuilder<MMOUISkinPiece>& t);

private:
    void Collect();

    Handle<Text> mTxtName;
    Handle<Text> mTxtAddCount;
    Handle<Button> mBtnDouble;
    Handle<Button> mBtnClaim;
    int mSkinID = 0;
    int mAddCount = 0;
    bool mIsDone = false;
};

}  // namespace lg
