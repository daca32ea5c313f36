#pragma once
// A pop-up that gives one unit of the currency. Nothing in the game opens
// it; its template binds its two buttons.
//
// The get button plays a rewarded ad for its unit, and wears the ad icon,
// only while the SDK runs rewarded ads; until then it gives the unit at
// once and shows no ad icon, its label centred on the button.

#include "Engine/Core/Handle.h"
#include "Framework/UI/BaseUIForm.h"

namespace lg {

class RectTransform;

class UIBuyKey : public BaseUIForm {
public:
    static constexpr const char* kAdIconNode = "Button_Get/Icon";
    static constexpr const char* kLabelNode = "Button_Get/Label";

    void ListenerRemove() override {}
    void Binding() override;
    void SetData() override;
    void ListenerAdd() override {}

    /// Raises the balance by 1: after a paid-out rewarded ad when the SDK
    /// runs them, else at once.
    void OnADGetKeyClick();
    void CloseUI() { CloseUIForm(); }

    static void DefineType(TypeBuilder<UIBuyKey>& t);

protected:
    void OnCreate() override;

private:
    Handle<SceneObject> mAdIcon;
    Handle<RectTransform> mLabel;
    float mLabelBesideIconX = 0;  // the template's place for the label, beside the icon
    bool mLabelPlaceTaken = false;
};

}  // namespace lg
