#pragma once
// Press feedback for a button: a click stops whatever tween runs on the
// object's transform and, for `Jelly`, squashes the object and lets it
// spring back to its own size.
//
// It adds its click handler each time it becomes active and removes that
// handler, and only that one, each time it becomes inactive: the screen's
// own bindings on the same button are the screen's to manage.

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/UI/UIEvent.h"
#include "Game/UI/Widgets/BtnClcikType.h"

namespace lg {

class Button;

class ButtonClickAnim : public Component {
public:
    // The squash: scale punched by this much over the duration, settling at 1.
    static constexpr float kJellyPunch = -0.2f;
    static constexpr float kJellySeconds = 0.4f;
    static constexpr int kJellyVibrato = 12;
    static constexpr float kJellyElasticity = 0.5f;
    /// The shortest half swing that still reads as a squash; quicker ones
    /// flicker between the rest size and the extremes at 60 frames a second.
    static constexpr float kMinHalfSwingSeconds = 0.1f;

    /// Half swings the squash makes: the vibrato, as many as fit the duration.
    static int JellyHalfSwings();

    void OnClcik();
    void Jelly();

    BtnClcikType clcikType = BtnClcikType::None;
    /// The button on the same object, found when the component is created.
    Handle<Button> button;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ListenerId mListener = 0;
    Handle<Button> mBoundTo;
};

}  // namespace lg
