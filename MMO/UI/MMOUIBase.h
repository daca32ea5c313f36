#pragma once
// Base of every screen of the reward module. A screen is a component on a
// child object of the module's screen manager (MMOUIManager); it is open
// while its object is active. The manager opens and closes it and tells
// the screen below the top of its focus stack when it loses or regains the
// focus.
//
// Order per screen object: creation (the tall-screen inset, then OnInit,
// once) -> OnOpen at every opening -> OnFocus while stacked screens open
// above it and close again -> OnClose at every closing, which runs DelClose.

#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace lg {

class Button;
class RectTransform;
template <typename T>
class TypeBuilder;

class MMOUIBase : public Component {
public:
    /// Run by OnClose each time the screen closes. It stays set after it
    /// runs, until an opener replaces it.
    std::function<void()> DelClose;
    /// The screen takes part in the focus stack.
    bool IsStack = true;
    /// Move the top edge down on tall notched screens.
    bool AdaptIphoneX = true;

    virtual void OnFocus(bool pFocus);
    virtual void OnInit() {}
    virtual void OnOpen() {}
    virtual void OnClose();

    /// A tall notched screen (the device utilities' shared test): the top edge needs the inset.
    static bool IsIphoneX();
    /// Adds `pDel` as a click listener of `pBtn` (existing listeners stay).
    static void BindBtn(Button* pBtn, std::function<void()> pDel);
    /// Closes this screen through the module's screen manager.
    void Close();
    bool IsOpened() const;

    /// The top inset in canvas units.
    float IphoneXOffset() const { return mIphoneXOffset; }

    static void DefineType(TypeBuilder<MMOUIBase>& t);

protected:
    void OnCreate() override;

private:
    /// Puts the top edge mIphoneXOffset below the top anchor, keeping the other edges.
    void ApplyTopInset();

    Handle<RectTransform> mRctSelf;
    float mIphoneXOffset = 80;
};

}  // namespace lg
