#pragma once
// One level button of the level list. Its face, its decorations and its
// number follow its state; the frontier level pulses. A tap on a finished or
// current level makes it the level to play next (saved) and starts the Game
// scene; a tap on a locked level only shows the locked tip.

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Tween/TweenHandle.h"
#include "Engine/UI/Button.h"
#include "Game/Data/LevelType.h"
#include "Game/UI/Screens/UILevelList/LevelState.h"

namespace lg {

template <typename T>
class TypeBuilder;

class Button;
class Image;
class SceneObject;
class Text;

class LevelListItem : public Component {
public:
    static constexpr float kPulseScale = 0.9f;
    static constexpr float kPulseSeconds = 1.0f;

    void SetData(int level, LevelState levelState, const LevelInfo& info);
    void CurrentAnim(LevelState levelState);
    void OnClick();
    /// Removes the button's click listeners.
    void Clear();
    void PlayBtnClickAudio();

    int Level() const { return mLevel; }
    LevelState State() const { return mLevelState; }
    Button* GetButton() const { return mButton.Get(); }

    static void DefineType(TypeBuilder<LevelListItem>& t);

    // Editor fields.
    std::vector<std::string> stateSprites;  // the face per LevelState value
    std::vector<Handle<SceneObject>> stateObjs;  // decorations per LevelState value
    Handle<Image> Img_State;
    Handle<Text> Text_Lv;

protected:
    void OnCreate() override;

private:
    Handle<Button> mButton;
    LevelInfo mLevelInfo;
    int mLevel = 0;
    LevelState mLevelState = LevelState::UnFinished;
    TweenHandle mPulse;
};

}  // namespace lg
