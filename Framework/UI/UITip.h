#pragma once
// The toast: a pop-up that shows the text passed as its open parameter and
// closes itself one second later. Only the latest showing's close counts: a
// close still pending from an earlier toast is cancelled by a newer one and
// by every hiding, so it can never cut a newer toast short.

#include "Engine/Tween/TweenHandle.h"
#include "Framework/UI/BaseUIForm.h"

namespace lg {

class Graphic;
class Text;

class UITip : public BaseUIForm {
public:
    static constexpr float kShowSeconds = 1.0f;

    void ListenerRemove() override {}
    void Binding() override;
    void SetData() override;
    void ListenerAdd() override {}
    void Exit() override;

    /// Rises and fades a graphic in and out, then closes the form (2 s).
    void FlyTo(Graphic& graphic);

    Text* TipText() const;
    float moveValue1 = 200;
    float moveValue2 = 400;
    TweenHandle mySequence;

    static void DefineType(TypeBuilder<UITip>& t);

protected:
    void OnCreate() override;

private:
    Handle<Text> Text_Tip;
};

}  // namespace lg
