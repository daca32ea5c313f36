#pragma once
// The skin collection: a preview of the selected skin with its name and
// description, and the grid of skin cells. Selecting an owned skin wears it.
// The preview is made at each opening and destroyed at each closing.

#include "Engine/Core/Handle.h"
#include "Framework/Core/EventUtil.h"
#include "Framework/UI/BaseUIForm.h"
#include "Game/Skins/SkinShow3D.h"
#include "Game/UI/Screens/UISkin/UISkinList.h"

namespace lg {

class Button;
class Text;

class UISkin : public BaseUIForm {
public:
    void ListenerRemove() override;
    void Binding() override;
    void Exit() override;
    void SetData() override;
    void ListenerAdd() override;

    void OnSelectSkin(const EventArg& obj);
    void ChangeSkinModel(int skinId);
    void OnBackHomeClick();

    SkinShow3D* Preview() const { return mSkinShow3D.Get(); }
    UISkinList* List() const { return mSkinList.Get(); }

    static void DefineType(TypeBuilder<UISkin>& t);

private:
    void DestroyPreview();

    Handle<SkinShow3D> mSkinShow3D;
    Handle<UISkinList> mSkinList;
    Handle<Button> mBackButton;
    Handle<Text> mSkinAboutText;
    Handle<Text> mSkinNameText;
    Handle<SceneObject> mPreviewArea;
};

}  // namespace lg
