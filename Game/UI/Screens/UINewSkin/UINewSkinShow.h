#pragma once
// The new-skin screen: offers one skin (the open parameter, a skin id) in
// its victory pose with its name. The ad button takes the skin for a
// rewarded ad and goes on to the next level; the next button goes on behind
// an interstitial without it. A skin id the table does not know is never
// worn: the screen then offers no ad and only goes on.

#include "Engine/Core/Handle.h"
#include "Framework/UI/BaseUIForm.h"
#include "Game/Skins/SkinShow3D.h"

namespace lg {

class Button;
class Text;

class UINewSkinShow : public BaseUIForm {
public:
    void ListenerRemove() override;
    void Binding() override;
    void Exit() override { BaseUIForm::Exit(); }
    void SetData() override;
    void ListenerAdd() override;

    void OnADGetSkinClick();
    void OnNextClick();
    void Next2Lv();

    int SkinID() const { return mSkinID; }
    SkinShow3D* Preview() const { return mSkinShow3D.Get(); }

    static void DefineType(TypeBuilder<UINewSkinShow>& t);

private:
    bool IsKnownSkin() const;

    Handle<Text> mSkinNameText;
    Handle<Button> mNextButton;
    Handle<Button> mAdGetSkinButton;
    Handle<SkinShow3D> mSkinShow3D;
    Handle<SceneObject> mPreviewArea;
    int mSkinID = 0;
};

}  // namespace lg
