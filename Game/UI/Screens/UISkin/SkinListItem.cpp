/*
 * Fills one skin cell, works out which of three looks it has, and turns taps into SelectSkin
 * messages or a change of the worn skin. The look is computed from the skin table and the player
 * record at each refresh and is not stored, so a cell shows a change only once RefreshState runs
 * again. SetData has to come first, because it sets the id and the two texts that later taps send.
 */
#include "Game/UI/Screens/UISkin/SkinListItem.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Image.h"
#include "Framework/Core/EventUtil.h"
#include "Framework/UI/SysDefine.h"
#include "Framework/UI/UISound.h"
#include "Framework/Util/LogTool.h"
#include "Game/Data/UserInfo.h"
#include "Game/Skins/SkinTable.h"
#include "Game/Skins/SkinTexts.h"
#include "SDK/ADHelper.h"

namespace lg {
namespace {

void SetShown(const Handle<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void SkinListItem::SetData(int skinID) {
    mSkinID = skinID;
    SkinInfoData cfg;
    // An id the table does not know leaves the icon and both texts untouched; GetSkinState then
    // logs it and the cell shows as locked.
    if (PlayerSkinTable().GetSkinCfg(skinID, cfg)) {
        if (Image* image = icon.Get()) {
            image->SetSprite(cfg.icon);
            image->SetNativeSize();
        }
        mAboutText = SkinTexts::About(skinID);
        mLockText = SkinTexts::LockLine(cfg.getValue);
    }
    RefreshState();
    // The cell of the worn skin announces itself while being filled, so the screen gets a name and
    // description without a tap. The texts must be set by then.
    if (mSkinID == UserInfo::CurSkinID()) SendClickMsg(mAboutText);
}

// Ownership is tested before the level, so an owned level-reward skin stays Acquired whatever the
// level. For an unowned one with getValue 10, a MaxPlayerLv of 9 gives Lock and 10 gives Unlock.
// The level is the one reached in the current level type.
SkinState SkinListItem::GetSkinState() {
    SkinInfoData cfg;
    if (!PlayerSkinTable().GetSkinCfg(mSkinID, cfg)) {
        Log::Error("Skin cell: the skin table has no skin {}", mSkinID);
        return SkinState::Lock;
    }
    std::vector<int> owned = UserInfo::AcquiredSkinList();
    if (std::find(owned.begin(), owned.end(), mSkinID) != owned.end()) return SkinState::Acquired;
    if (cfg.getType != GetSkinType::LevelReward) return SkinState::Unlock;
    return UserInfo::GetLevelInfoByType(UserInfo::CurLevelType()).MaxPlayerLv < cfg.getValue ? SkinState::Lock
                                                                                              : SkinState::Unlock;
}

void SkinListItem::RefreshState() {
    switch (GetSkinState()) {
        case SkinState::Acquired: AcquiredState(); break;
        case SkinState::Unlock: UnlockState(); break;
        case SkinState::Lock: LockState(); break;
    }
}

void SkinListItem::AcquiredState() {
    bool worn = mSkinID == UserInfo::CurSkinID();
    SetShown(selectBg, worn);
    SetShown(selectYes, worn);
    SetShown(btnAD, false);
    SetShown(btnLock, false);
}

// Unlock means obtainable but not owned yet: the ad button is the way to get the skin.
void SkinListItem::UnlockState() {
    SetShown(selectBg, false);
    SetShown(selectYes, false);
    SetShown(btnAD, true);
    SetShown(btnLock, false);
}

void SkinListItem::LockState() {
    SetShown(selectBg, false);
    SetShown(selectYes, false);
    SetShown(btnAD, false);
    SetShown(btnLock, true);
}

// The text is a parameter because a tap on the lock sends the unlock condition in place of the
// description.
void SkinListItem::SendClickMsg(const std::string& aboutText) {
    mShowInfo.mSkinID = mSkinID;
    mShowInfo.mName = SkinTexts::Name(mSkinID);
    mShowInfo.mAbout = aboutText;
    EventUtil::SendMessage(GameEventID::SelectSkin, EventArg(mShowInfo));
}

void SkinListItem::SetSkin2Cur() {
    if (UserInfo::CurSkinID() == mSkinID) return;
    // The record is written before the message goes out, so a listener that refreshes the cells
    // finds the new skin worn and moves the selection marks.
    UserInfo::SetCurSkinID(mSkinID);
    SendClickMsg(mAboutText);
}

void SkinListItem::OnAcquiredClick() {
    LogTool::Log("Skin cell {}: tapped", mSkinID);
    PlayBtnClickAudio();
    // The cell lies under the ad and lock buttons; a tap that still reaches
    // it for a skin not owned must not put that skin on.
    if (GetSkinState() != SkinState::Acquired) return;
    SetSkin2Cur();
}

void SkinListItem::OnADClick() {
    PlayBtnClickAudio();
    LogTool::Log("Skin cell {}: ad button", mSkinID);
    SendClickMsg(mAboutText);
    // The ad ends later, when the cell may be gone, so the callback holds a handle and looks the
    // cell up again.
    Handle<SkinListItem> self(this);
    ADHelper::PlayRV(ORVRVPositionName::RV_Get_Skin, [self] {
        SkinListItem* item = self.Get();
        if (!item) return;
        ADHelper::ShowTip(SkinTexts::kUnlockTip);
        // Ownership is recorded before the skin is put on; in the other order a refresh set off by
        // SetSkin2Cur would still show the ad button.
        UserInfo::AddAcquiredSkinList(item->mSkinID);
        item->SetSkin2Cur();
    });
}

void SkinListItem::OnLockClick() {
    PlayBtnClickAudio();
    LogTool::Log("Skin cell {}: locked", mSkinID);
    SendClickMsg(mLockText);
}

void SkinListItem::PlayBtnClickAudio() { UISound::Play(SysDefine::SYS_BUTTON_CLICK_AUDIO); }

void SkinListItem::DefineType(TypeBuilder<SkinListItem>& t) {
    t.Field("selectBg", &SkinListItem::selectBg);
    t.Field("icon", &SkinListItem::icon);
    t.Field("selectYes", &SkinListItem::selectYes);
    t.Field("btnAD", &SkinListItem::btnAD);
    t.Field("btnLock", &SkinListItem::btnLock);
    t.Call("OnAcquiredClick", &SkinListItem::OnAcquiredClick);
    t.Call("OnADClick", &SkinListItem::OnADClick);
    t.Call("OnLockClick", &SkinListItem::OnLockClick);
    t.Call("PlayBtnClickAudio", &SkinListItem::PlayBtnClickAudio);
}

LG_REGISTER_COMPONENT(SkinListItem) { SkinListItem::DefineType(t); }

}  // namespace lg
