/*
 * Switches a check graphic with the toggle's state and keeps the toggles of a group exclusive.
 * SetIsOn() stores the state, lets the group switch the others off, updates the graphic and then
 * runs the event, so the others' events come before this toggle's own. A toggle joins its group in
 * OnCreate() or SetGroup().
 */
#include "Engine/UI/Toggle.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Graphic.h"

namespace lg {

void ToggleGroup::NotifyOn(Toggle& on) {
    // Handles of destroyed toggles are dropped here; AnyOn() is const and only skips them.
    std::erase_if(mToggles, [](const Handle<Toggle>& t) { return !t; });
    for (auto& t : mToggles)
        if (t.Get() != &on && t->IsOn()) t->SetIsOn(false);
}

bool ToggleGroup::AnyOn() const {
    for (const auto& t : mToggles)
        if (t && t->IsOn()) return true;
    return false;
}

void ToggleGroup::DefineType(TypeBuilder<ToggleGroup>& t) {
    t.Field("allowSwitchOff", &ToggleGroup::mAllowSwitchOff);
}

LG_REGISTER_COMPONENT(ToggleGroup) { ToggleGroup::DefineType(t); }

Graphic* Toggle::CheckGraphic() const { return mGraphic.Get(); }

void Toggle::OnCreate() {
    if (ToggleGroup* g = mGroup.Get()) g->mToggles.push_back(this);
    ShowState();
}

void Toggle::OnEnable() {
    // This override replaces the base one, so without the call the tint would not be applied on
    // enabling.
    Selectable::OnEnable();
    ShowState();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = mGroup.Get()) std::erase(old->mToggles, Handle<Toggle>(this));
    mGroup = group;
    if (group) {
        group->mToggles.push_back(this);
        if (mIsOn) group->NotifyOn(*this);
    }
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (mIsOn == on) return;
    // Stored before the group and listeners run, so a nested call with the same value returns at
    // once.
    mIsOn = on;
    if (on)
        if (ToggleGroup* g = mGroup.Get()) g->NotifyOn(*this);
    ShowState();
    if (notify) mOnValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    ToggleGroup* g = mGroup.Get();
    // Holds back clicks only: SetIsOn(false) from code can still leave the group with none on.
    if (mIsOn && g && !g->AllowSwitchOff()) return;
    SetIsOn(!mIsOn);
}

void Toggle::ShowState() {
    if (Graphic* g = mGraphic.Get()) g->SetEnabled(mIsOn);
}

void Toggle::DefineType(TypeBuilder<Toggle>& t) {
    t.Base<Selectable>();
    t.Field("isOn", &Toggle::mIsOn);
    t.Field("graphic", &Toggle::mGraphic);
    t.Field("group", &Toggle::mGroup);
    t.Field("onValueChanged", &Toggle::mOnValueChanged);
}

LG_REGISTER_COMPONENT(Toggle) { Toggle::DefineType(t); }

}  // namespace lg
