#pragma once
// Shared by the controls that react to the pointer (buttons, toggles, input
// fields): the interactable switch, the pressed state and the colour tint of
// the target graphic (normal, pressed, disabled).

#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/PointerTarget.h"

namespace lg {

class Graphic;
template <typename T>
class TypeBuilder;

class Selectable : public Component, public PointerTarget {
public:
    bool Interactable() const { return mInteractable; }
    void SetInteractable(bool on);
    /// Interactable here, active, and no canvas group above switched interaction off.
    bool IsInteractable() const override;
    bool IsPressed() const { return mPressed; }
    Graphic* TargetGraphic() const;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

    static void DefineType(TypeBuilder<Selectable>& t);

protected:
    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;
    void OnLateUpdate() override;
    void ApplyTint();

    bool mInteractable = true;
    Handle<Graphic> mTargetGraphic;  // default: the graphic on the same object
    Color mNormalColor = Color::White();
    Color mPressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color mDisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    bool mPressed = false;

private:
    /// What the tint follows from besides the colours: the tree with its
    /// activation and enabling (the target graphic, the groups above), the
    /// groups' interaction switches and the control's own state.
    struct TintInputs {
        uint64_t tree = ~uint64_t(0);
        uint64_t groups = 0;
        bool interactable = false;
        bool pressed = false;
        bool operator==(const TintInputs&) const = default;
    };
    TintInputs CurrentTintInputs() const;
    TintInputs mTintInputs;          // at the last ApplyTint
    Graphic* mTinted = nullptr;      // its target, valid while mTintInputs.tree holds
    Color mTint = Color::White();    // what it set
};

}  // namespace lg
