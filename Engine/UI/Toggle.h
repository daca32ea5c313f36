#pragma once
// An on/off switch. Its graphic (a check mark, a lit dot) shows while it is
// on. Toggles of one group are exclusive: switching one on switches the
// others off, and unless the group allows it the last one cannot go off.

#include <vector>

#include "Engine/Core/Handle.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIEvent.h"

namespace lg {

class Toggle;

class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return mAllowSwitchOff; }
    void SetAllowSwitchOff(bool on) { mAllowSwitchOff = on; }
    /// Switches the other toggles of the group off.
    void NotifyOn(Toggle& on);
    bool AnyOn() const;

    static void DefineType(TypeBuilder<ToggleGroup>& t);

private:
    friend class Toggle;
    bool mAllowSwitchOff = false;
    std::vector<Handle<Toggle>> mToggles;
};

class Toggle : public Selectable {
public:
    bool IsOn() const { return mIsOn; }
    /// Sets the state; with `notify` the value-changed event runs when it changed.
    void SetIsOn(bool on, bool notify = true);
    ToggleGroup* Group() const { return mGroup.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* CheckGraphic() const;
    UIEvent<bool>& ValueChangedEvent() { return mOnValueChanged; }

    void OnPointerClick(const PointerEvent& e) override;

    static void DefineType(TypeBuilder<Toggle>& t);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void ShowState();

    bool mIsOn = false;
    Handle<Graphic> mGraphic;
    Handle<ToggleGroup> mGroup;
    UIEvent<bool> mOnValueChanged;
};

}  // namespace lg
