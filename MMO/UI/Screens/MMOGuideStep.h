#pragma once
// The steps of the tutorial overlay (MMOUIGuide). Each step is a direct
// child of the overlay, shown alone: a tap step waits for a tap on its
// button over the highlighted area, an input step for a name typed into its
// field. The darkening with its hole is a HoleMask in the step: it catches
// every touch outside the hole, so only the step's own button can be
// reached while the step shows.

#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace lg {

class Button;
class InputField;
class RectTransform;
class SceneObject;
template <typename T>
class TypeBuilder;

class MMOGuideStep : public Component {
public:
    /// Run when the player completes the step (the overlay's OnStepExcute).
    std::function<void()> DelExcute;
    /// Seconds to wait before the step shows; 0 or less shows it at once.
    float DelayTime = -1.0f;

    static void DefineType(TypeBuilder<MMOGuideStep>& t);

protected:
    void Complete();
};

class MMOGuideTap : public MMOGuideStep {
public:
    /// Taps count from here on; the hint shows.
    void EnableStep();
    void OnClickExcute();
    bool IsEnabled() const { return mIsEnabled; }
    RectTransform* FocusArea() const;

    static void DefineType(TypeBuilder<MMOGuideTap>& t);

protected:
    void OnCreate() override;
    void OnEnable() override { EnableStep(); }
    void OnDisable() override { mIsEnabled = false; }

private:
    Handle<RectTransform> mRctFocusArea;
    Handle<Button> mBtnExcute;
    Handle<SceneObject> mGobTip;
    bool mIsEnabled = false;
};

class MMOGuideInput : public MMOGuideStep {
public:
    /// The end of an edit: the cleaned name is kept; an empty one shows the
    /// tip and the step stays.
    void OnInputEnd(const std::string& pStr);
    const std::string& InputStr() const { return mInputStr; }

    static void DefineType(TypeBuilder<MMOGuideInput>& t);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Handle<InputField> mIptUsername;
    std::string mInputStr;
};

}  // namespace lg
