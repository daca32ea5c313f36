#pragma once
// The full-screen fade around a scene change: FadeIn turns a black image
// opaque over `transitionTime`, then calls DelFadeInDone; FadeOut clears it,
// closes the form, then calls DelFadeOutDone. A fade started during another
// restarts from its own start colour, and the earlier fade's callback never runs.

#include <functional>

#include "Engine/Core/Handle.h"
#include "Framework/UI/BaseUIForm.h"

namespace lg {

class Image;

class UITransition : public BaseUIForm {
public:
    void ListenerRemove() override {}
    void Binding() override;
    void SetData() override;
    void ListenerAdd() override {}

    void FadeIn();
    void FadeOut();

    float transitionTime = 0.5f;
    std::function<void()> DelFadeInDone;
    std::function<void()> DelFadeOutDone;
    Image* TransitionImage() const;

    static void DefineType(TypeBuilder<UITransition>& t);

protected:
    void OnCreate() override;

private:
    Handle<Image> Img_Transition;
};

}  // namespace lg
