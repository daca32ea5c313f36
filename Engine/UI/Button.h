#pragma once
// A button: a click when the pointer is released over the control it went
// down on. Its three events (click, pointer down, pointer up) each keep the
// template's bound calls apart from listeners added in code.

#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIEvent.h"

namespace lg {

class Button : public Selectable {
public:
    UIEvent<>& ClickEvent() { return mOnClick; }
    UIEvent<>& PointerDownEvent() { return mOnPointerDown; }
    UIEvent<>& PointerUpEvent() { return mOnPointerUp; }

    /// Shortcuts for the click event's code listeners.
    ListenerId AddListener(UIEvent<>::Fn fn) { return mOnClick.AddListener(std::move(fn)); }
    void RemoveListener(ListenerId id) { mOnClick.RemoveListener(id); }
    void RemoveAllListeners() { mOnClick.RemoveAllListeners(); }

    /// Clicks as a tap would: only while interactable.
    void Click();

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;

    static void DefineType(TypeBuilder<Button>& t);

private:
    UIEvent<> mOnClick;
    UIEvent<> mOnPointerDown;
    UIEvent<> mOnPointerUp;
};

}  // namespace lg
