/*
 * Fades one image's alpha to cover and uncover the screen around a change. Binding finds the
 * image, SetData makes it clear, and the caller then runs FadeIn and later FadeOut. Both fades set
 * their start colour, kill the tween in progress and report through a callback that may be empty.
 */
#include "Framework/UI/UITransition.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Framework/UI/SceneNodeHelp.h"

namespace lg {
namespace {
constexpr const char* kImageNode = "Img_Transition";
}

void UITransition::OnCreate() { _CurrentUIType.UIForms_Type = UIFormType::PopUp; }

Image* UITransition::TransitionImage() const { return Img_Transition.Get(); }

void UITransition::Binding() {
    Img_Transition = SceneNodeHelp::GetTheChildNodeComponentScripts<Image>(&Owner(), kImageNode);
    if (!Img_Transition) Log::Error("UITransition: no image '{}' in the form", kImageNode);
}

void UITransition::SetData() {
    // Opening the form alone darkens nothing; the image stays invisible until a fade starts.
    if (Image* image = Img_Transition.Get()) image->SetColor({0, 0, 0, 0});
}

void UITransition::FadeIn() {
    Image* image = Img_Transition.Get();
    if (!image) {
        // Without the image there is nothing to wait for: the caller goes on.
        if (DelFadeInDone) DelFadeInDone();
        return;
    }
    image->SetColor({0, 0, 0, 0});
    Tweens::Kill(image, false);
    Tweens::Fade(*image, 1, transitionTime).SetOwner(this).OnComplete([this] {
        if (DelFadeInDone) DelFadeInDone();
    });
}

void UITransition::FadeOut() {
    Image* image = Img_Transition.Get();
    if (!image) {
        // The form closes even without an image, and the callback still runs, so a caller waiting
        // for the fade's end is not left hanging.
        CloseUIForm();
        if (DelFadeOutDone) DelFadeOutDone();
        return;
    }
    // Starts from full black whether or not FadeIn ran or finished, so the fade covers the whole
    // range from 1 to 0.
    image->SetColor({0, 0, 0, 1});
    Tweens::Kill(image, false);
    Tweens::Fade(*image, 0, transitionTime).SetOwner(this).OnComplete([this] {
        // Closing comes first, so the callback may open another form without this one closing
        // after it.
        CloseUIForm();
        if (DelFadeOutDone) DelFadeOutDone();
    });
}

void UITransition::DefineType(TypeBuilder<UITransition>& t) {
    t.Base<BaseUIForm>();
    t.Field("transitionTime", &UITransition::transitionTime);
    t.Call("FadeIn", &UITransition::FadeIn);
    t.Call("FadeOut", &UITransition::FadeOut);
}

LG_REGISTER_COMPONENT(UITransition) { UITransition::DefineType(t); }

}  // namespace lg
