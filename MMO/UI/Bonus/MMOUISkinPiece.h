#pragma once
// The skin-piece card after a level: the card flips over to show the skin
// whose pieces were just added, with its progress. Claim takes them;
// Double plays a rewarded ad and, when it pays, adds the same pieces again.
// Either way the card shrinks and jumps onto the skin mark, then closes.
// One claim and one close per opening, as the diamond bonus
// (MMOUIBonusGeneral): a second tap or a late ad result adds nothing.

#include "Engine/Core/Handle.h"
#include "Engine/Tween/TweenHandle.h"
#include "MMO/UI/MMOUIBase.h"
#include "MMO/UI/Widgets/MMOGrantGuard.h"

namespace lg {

class Button;
class Image;
class SceneObject;
class Text;
struct MMODataSkin;

class MMOUISkinPiece : public MMOUIBase {
public:
    static constexpr float kFlipSeconds = 0.3f;
    static constexpr float kShrinkSeconds = 0.5f;
    static constexpr float kFlySeconds = 0.8f;
    /// From a claim to the close.
    static constexpr float kCollectSeconds = kShrinkSeconds + kFlySeconds + 0.3f;

    void OnInit() override;
    void OnOpen() override;
    /// The card of `pData`, whose pieces were just raised by `pAddCount`.
    void ConfigSkin(const MMODataSkin& pData, int pAddCount);
    int SkinID() const;
    int AddCount() const { return mAddCount; }
    void OnClickDouble();
    void OnClickClaim();
    void DoubleGet(bool pResult);
    void Collect();

    const MMOGrantGuard& Guard() const { return mGuard; }
    /// The skin's name for the card: its text in the module's table, else the table's name.
    static std::string SkinName(const MMODataSkin& pData);

    static void DefineType(TypeBuilder<MMOUISkinPiece>& t);

protected:
    /// Closed: its own animations stop with it.
    void OnDisable() override;

private:
    void ShowProgress();
    void SetButtons(bool pOn);

    Handle<Image> mImgIcon;
    Handle<Text> mTxtName;
    Handle<Text> mTxtAddCount;
    Handle<Image> mImgProgress;
    Handle<Text> mTxtProgress;
    Handle<Button> mBtnDouble;
    Handle<Button> mBtnClaim;
    Handle<SceneObject> mGobSkin;
    Handle<SceneObject> mTsfHead;
    Handle<SceneObject> mTsfBtns;
    Handle<SceneObject> mTsfCard;
    Handle<SceneObject> mTsfFront;
    Handle<SceneObject> mTsfBack;
    const MMODataSkin* mSkinData = nullptr;
    int mAddCount = 0;
    MMOGrantGuard mGuard;
    TweenHandle mSeq;
};

}  // namespace lg
