/*
 * Shows a card of skin pieces that are already in the user's data, then animates it away. OnOpen
 * resets the pose and plays the flip, while ConfigSkin supplies the skin and the count. Claim goes
 * straight to Collect; Double goes through ShowRV to DoubleGet, which adds the count once more
 * before it calls Collect. Collect holds the only mGuard.Begin, and mSeq holds whichever animation
 * is current, the opening or the collecting one.
 */
#include "MMO/UI/Bonus/MMOUISkinPiece.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "MMO/Agent/MMOAgentManager.h"
#include "MMO/Agent/MMOEventNames.h"
#include "MMO/Agent/MMOInnerSDKManager.h"
#include "MMO/Core/MMOTextFormat.h"
#include "MMO/Core/MMOTexts.h"
#include "MMO/Core/MMOUtils.h"
#include "MMO/Data/MMOLanguage.h"
#include "MMO/Data/MMOTableSkin.h"
#include "MMO/Data/MMOUserData.h"

namespace lg {
namespace {
// With the skin id filled in, id 7 gives MMO_SkinName_7.
constexpr const char* kSkinNameKeyFormat = "MMO_SkinName_{0}";

void Rescale(const Handle<SceneObject>& o, Vec2 scale) {
    if (SceneObject* object = o.Get()) object->GetTransform().SetLocalScale(scale);
}
}  // namespace

// 0 until ConfigSkin has been called.
int MMOUISkinPiece::SkinID() const { return mSkinData ? mSkinData->SkinID : 0; }

std::string MMOUISkinPiece::SkinName(const MMODataSkin& pData) {
    const std::string key = MMOTextFormat::Format(kSkinNameKeyFormat, pData.SkinID);
    return MMOLanguage::Has(key) ? MMOLanguage::Get(key) : pData.SkinName;
}

void MMOUISkinPiece::OnInit() {
    BindBtn(mBtnDouble.Get(), [this] { OnClickDouble(); });
    BindBtn(mBtnClaim.Get(), [this] { OnClickClaim(); });
}

void MMOUISkinPiece::OnOpen() {
    mGuard.Open();
    mSeq.Kill(false);
    SetButtons(true);
    // The skin mark stays hidden until Collect shows it, just before the card jumps.
    if (SceneObject* skin = mGobSkin.Get()) {
        skin->SetActive(false);
        skin->GetTransform().SetLocalScale({1, 1});
    }
    Rescale(mTsfHead, {0, 0});
    Rescale(mTsfBtns, {0, 0});
    Rescale(mTsfBack, {1, 1});
    // Zero width with full height: the front starts edge-on, ready to widen once the back has
    // narrowed to nothing.
    Rescale(mTsfFront, {0, 1});
    SceneObject* card = mTsfCard.Get();
    if (card) {
        // An earlier Collect leaves the card at the mark with scale 0, so position and scale are
        // both put back before the new hop.
        Tweens::Kill(card->GetTransform());
        card->GetTransform().SetLocalPosition({0, 0});
        card->GetTransform().SetLocalScale({1, 1});
    }
    if (card && mTsfFront && mTsfBack && mTsfHead && mTsfBtns) {
        // The card hops up as its back turns away, then its front turns in while the title and buttons grow.
        SceneObject* parent = card->Parent();
        // The card rests at its parent's origin, so this is the point 100 units above it, taken
        // through the parent's transform.
        const Vec2 up = parent ? parent->GetTransform().TransformPoint({0, 100}) : Vec2{0, 100};
        // Join runs beside the step appended before it, so there are two steps of 0.3 s: hop with
        // back, then front with title and buttons, 0.6 s in all.
        mSeq = Tweens::NewSequence();
        mSeq.Append(Tweens::Jump(card->GetTransform(), up, 200, 1, kFlipSeconds))
            .Join(Tweens::Scale(mTsfBack->GetTransform(), Vec2{0, 1}, kFlipSeconds).SetEase(Ease::Linear))
            .Append(Tweens::Scale(mTsfFront->GetTransform(), Vec2{1, 1}, kFlipSeconds).SetEase(Ease::Linear))
            .Join(Tweens::Scale(mTsfHead->GetTransform(), 1.0f, kFlipSeconds).SetEase(Ease::OutBack))
            .Join(Tweens::Scale(mTsfBtns->GetTransform(), 1.0f, kFlipSeconds).SetEase(Ease::OutBack))
            .SetOwner(this);
    }
    MMOInnerSDKManager::Instance().LogRVBtnShow(MMOEventValue::RV_Roblox_DoubleSkin);
}

void MMOUISkinPiece::ConfigSkin(const MMODataSkin& pData, int pAddCount) {
    mAddCount = pAddCount;
    // Keeps a pointer, not a copy: the row must outlive its use by this card, as DoubleGet and
    // ShowProgress read it later.
    mSkinData = &pData;
    if (Image* icon = mImgIcon.Get()) icon->SetSprite(MMOUtils::LoadSkinIcon(pData.SkinID));
    if (Text* name = mTxtName.Get()) MMOLanguage::SetText(*name, SkinName(pData));
    if (Text* add = mTxtAddCount.Get()) MMOLanguage::SetText(*add, MMOTexts::kAmountPrefix + std::to_string(pAddCount));
    ShowProgress();
}

// Reads the count from the user data each time, so DoubleGet calls it again after adding pieces to
// move the bar and the text.
void MMOUISkinPiece::ShowProgress() {
    if (!mSkinData) return;
    const int count = MMOUserData::Instance().GetSkinPieceCount(mSkinData->SkinID);
    // A table row with no total shows an empty bar rather than dividing by zero.
    if (Image* bar = mImgProgress.Get()) bar->SetFillAmount(MMOUtils::FillRatio(count, mSkinData->TotalCount));
    if (Text* text = mTxtProgress.Get())
        MMOLanguage::SetText(*text, MMOTextFormat::Format(MMOTexts::kCountFormat, count, mSkinData->TotalCount));
}

void MMOUISkinPiece::OnClickDouble() {
    if (!IsOpened() || !mGuard.AskAd()) return;
    // The handle and the turn let the late answer find out whether this card still exists and is
    // still in the same opening.
    Handle<MMOUISkinPiece> self(this);
    const uint64_t turn = mGuard.Turn();
    MMOAgentManager::Instance().ShowRV(MMOEventValue::RV_Roblox_DoubleSkin, [self, turn](bool pResult) {
        MMOUISkinPiece* card = self.Get();
        if (!card || !card->mGuard.TakeAdResult(turn)) {
            Log::Info("Skin pieces: an ad result for a card that has moved on adds nothing");
            return;
        }
        card->DoubleGet(pResult);
    });
}

void MMOUISkinPiece::DoubleGet(bool pResult) {
    // Only tests the guard; Collect begins it. An unpaid ad returns here with the guard not begun,
    // so Claim still works.
    if (!pResult || !mSkinData || mGuard.HasBegun()) return;
    MMOInnerSDKManager::Instance().LogClaimSkin(MMOEventValue::Double_Claim);
    // The first mAddCount was added before the card was shown, so one more makes the double: for 3
    // pieces this adds 3 and the label shows 6.
    MMOUserData::Instance().AddSkinPieceCount(mSkinData->SkinID, mAddCount);
    if (Text* add = mTxtAddCount.Get())
        MMOLanguage::SetText(*add, MMOTexts::kAmountPrefix + std::to_string(2 * mAddCount));
    ShowProgress();
    Collect();
}

void MMOUISkinPiece::OnClickClaim() {
    // Nothing is added here, as the pieces are already in the user data. Testing the guard before
    // logging keeps a second tap out of the log.
    if (!IsOpened() || mGuard.HasBegun()) return;
    MMOInnerSDKManager::Instance().LogClaimSkin(MMOEventValue::Normal_Claim);
    Collect();
}

void MMOUISkinPiece::Collect() {
    if (!mGuard.Begin()) return;
    SetButtons(false);
    // The opening flip may still be running, and it would scale the title and buttons against the
    // tweens below.
    mSeq.Kill(false);
    Handle<MMOUISkinPiece> self(this);
    auto close = [self] {
        if (self && self->IsOpened()) self->Close();
    };
    SceneObject* card = mTsfCard.Get();
    if (!card || !mTsfHead || !mTsfBtns) {
        // Without the parts to animate, the close still comes after the same 0.5 + 0.8 + 0.3 = 1.6
        // s as the full sequence.
        mSeq = Tweens::DelayedCall(kCollectSeconds, close).SetOwner(this);
        return;
    }
    Handle<SceneObject> skin = mGobSkin;
    // With no skin mark the card jumps on the spot.
    const Vec2 target = skin ? skin->GetTransform().Position() : card->GetTransform().Position();
    mSeq = Tweens::NewSequence();
    // The title and buttons are gone after 0.3 s of the card's 0.5 s shrink; the mark then
    // appears, the card jumps to it in 0.8 s and vanishes in 0.3 s.
    mSeq.Append(Tweens::Scale(card->GetTransform(), 0.2f, kShrinkSeconds).SetEase(Ease::InBack))
        .Join(Tweens::Scale(mTsfHead->GetTransform(), 0.0f, 0.3f).SetEase(Ease::InBack))
        .Join(Tweens::Scale(mTsfBtns->GetTransform(), 0.0f, 0.3f).SetEase(Ease::InBack))
        .AppendCallback([skin] {
            if (SceneObject* mark = skin.Get()) mark->SetActive(true);
        })
        .Append(Tweens::Jump(card->GetTransform(), target, 100, 1, kFlySeconds))
        .Append(Tweens::Scale(card->GetTransform(), 0.0f, 0.3f))
        .AppendCallback(close)
        .SetOwner(this);
}

void MMOUISkinPiece::SetButtons(bool pOn) {
    if (Button* twice = mBtnDouble.Get()) twice->SetInteractable(pOn);
    if (Button* claim = mBtnClaim.Get()) claim->SetInteractable(pOn);
}

void MMOUISkinPiece::OnDisable() {
    // Stopping the collecting animation early loses no pieces, since they are added before it
    // starts.
    mSeq.Kill(false);
}

void MMOUISkinPiece::DefineType(TypeBuilder<MMOUISkinPiece>& t) {
    t.Base<MMOUIBase>();
    t.Field("mImgIcon", &MMOUISkinPiece::mImgIcon);
    t.Field("mTxtName", &MMOUISkinPiece::mTxtName);
    t.Field("mTxtAddCount", &MMOUISkinPiece::mTxtAddCount);
    t.Field("mImgProgress", &MMOUISkinPiece::mImgProgress);
    t.Field("mTxtProgress", &MMOUISkinPiece::mTxtProgress);
    t.Field("mBtnDouble", &MMOUISkinPiece::mBtnDouble);
    t.Field("mBtnClaim", &MMOUISkinPiece::mBtnClaim);
    t.Field("mGobSkin", &MMOUISkinPiece::mGobSkin);
    t.Field("mTsfHead", &MMOUISkinPiece::mTsfHead);
    t.Field("mTsfBtns", &MMOUISkinPiece::mTsfBtns);
    t.Field("mTsfCard", &MMOUISkinPiece::mTsfCard);
    t.Field("mTsfFront", &MMOUISkinPiece::mTsfFront);
    t.Field("mTsfBack", &MMOUISkinPiece::mTsfBack);
}

LG_REGISTER_COMPONENT(MMOUISkinPiece) { MMOUISkinPiece::DefineType(t); }

}  // namespace lg
