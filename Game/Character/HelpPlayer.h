#pragma once
// The character to protect in a level. When the level is placed it swaps the
// default model of its template for the skin the player wears, shows idle,
// and turns to victory on a win or to die on a fail zone that concerns it.
//
// Template shape: the character's object has a child "ModelCtrl" with a
// ModelCtrl, and under it one default skin model named "Skin_<id>".

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Framework/Core/EventUtil.h"
#include "Game/Character/ModelCtrl.h"

namespace lg {

class HelpPlayer : public Component {
public:
    static constexpr const char* kModelCtrlChild = "ModelCtrl";
    static constexpr const char* kSkinMarker = "Skin_";

    /// Wears the player's current skin (UserInfo::CurSkinID); the argument is
    /// not used.
    void SetSkin(int id);
    /// SetSkin for binding; the character does not follow skin changes by itself.
    void OnChangeSkin(const EventArg& payload);
    void OnChangeSkin() { OnChangeSkin(EventArg{}); }
    void OnWinTrigger(const EventArg& payload);
    void OnFailTrigger(const EventArg& payload);

    std::string WinStringTag;
    std::string FailStringTag;
    Handle<ModelCtrl> modelCtrl;
    Handle<SceneObject> skinModel;
    int skinId = 0;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void CheckDefaultModel();
    void ShowPose(ModelStateType state);
    bool mListening = false;
};

}  // namespace lg
