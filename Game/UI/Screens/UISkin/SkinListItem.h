#pragma once
// One cell of the skin collection: the skin's icon and what the player can
// do with it. An owned skin is worn by tapping the cell; an unowned one
// shows the watch-an-ad button; a skin earned at a level not reached yet
// shows the lock. Only an owned skin the table knows is ever worn.

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Game/Skins/GetSkinType.h"
#include "Game/Skins/SkinShowInfo.h"

namespace lg {

class Image;
class SceneObject;
template <typename T>
class TypeBuilder;

class SkinListItem : public Component {
public:
    void SetData(int skinID);
    SkinState GetSkinState();
    void RefreshState();
    void AcquiredState();
    void UnlockState();
    void LockState();
    /// Sends GameEventID::SelectSkin with this skin and `aboutText`.
    void SendClickMsg(const std::string& aboutText);
    /// Wears this skin when it is not worn yet.
    void SetSkin2Cur();

    void OnAcquiredClick();
    void OnADClick();
    void OnLockClick();
    void PlayBtnClickAudio();
    void Clear() {}

    int SkinID() const { return mSkinID; }
    const std::string& AboutText() const { return mAboutText; }
    const std::string& LockText() const { return mLockText; }

    static void DefineType(TypeBuilder<SkinListItem>& t);

    // Editor references.
    Handle<SceneObject> selectBg;
    Handle<Image> icon;
    Handle<SceneObject> selectYes;
    Handle<SceneObject> btnAD;
    Handle<SceneObject> btnLock;

private:
    SkinShowInfo mShowInfo;
    int mSkinID = -1;
    std::string mAboutText;
    std::string mLockText;
};

}  // namespace lg
