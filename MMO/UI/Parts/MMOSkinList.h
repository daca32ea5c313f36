#pragma once
// The skin part of the module's main screen: one row per skin of the
// module's skin table with the player's pieces of it. A rewarded ad adds one
// piece (within the skin's ad limit); a skin whose pieces reached its total
// is redeemed once, which opens the redeem-done notice.
//
// One ad at a time: a second tap while an ad runs is ignored, and an ad
// result with no ad running credits nothing. The piece goes to the skin
// whose button was tapped, even when the list was reloaded meanwhile.

#include <string>

#include "Engine/Core/Handle.h"
#include "MMO/UI/MMOListView.h"

namespace lg {

class Button;
class Image;
class SceneObject;
class Text;
struct MMODataSkin;

class MMOSkinCell : public MMOListCell {
public:
    std::function<void(int)> DelRedeem;
    std::function<void(int)> DelWatchRV;

    void ConfigSkin(const MMODataSkin* pData);
    void OnClickRedeem();
    void OnClickWatchAd();
    const MMODataSkin* SkinData() const { return mSkinData; }

    static void DefineType(TypeBuilder<MMOSkinCell>& t);

protected:
    void OnCreate() override;

private:
    Handle<Image> mImgIcon;
    Handle<Text> mTxtName;
    Handle<Image> mImgProgress;
    Handle<Text> mTxtProgress;
    Handle<SceneObject> mGobNoAd;
    Handle<SceneObject> mGobComplete;
    Handle<Button> mBtnWatchAd;
    Handle<Button> mBtnRedeem;
    const MMODataSkin* mSkinData = nullptr;
};

class MMOSkinList : public MMOListView<MMOSkinCell> {
public:
    /// Each opening of the main screen, before LoadData; nothing to prepare.
    void Init() {}
    /// Plays a rewarded ad for the skin of row `pIndex`; ignored while one runs.
    void WatchRV(int pIndex);
    /// The ad's result: a paid one adds a piece to the skin it was played for.
    void AdGetSkin(bool pResult);
    /// Redeems the skin of row `pIndex` when its pieces are complete.
    void Redeem(int pIndex);
    /// The skin whose ad is running, -1 when none.
    int AdSkinID() const { return mAdSkinID; }

    static void DefineType(TypeBuilder<MMOSkinList>& t);

protected:
    int Count() override;
    void ConfigCell(MMOSkinCell* pCell) override;

private:
    int mAdSkinID = -1;
};

}  // namespace lg
