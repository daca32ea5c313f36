#pragma once
// The tutorial overlay that walks a new module user through the module once.
// Its steps are the screen's direct children; the last one's action ends it.

#include <functional>

#include "Engine/Core/Handle.h"
#include "MMO/UI/MMOUIBase.h"

namespace lg {

class Button;

class MMOUIGuide : public MMOUIBase {
public:
    /// Run by the last step when set; the module does not set it.
    std::function<void()> DelGuideOver;

    void OnInit() override;
    void OnOpen() override;
    /// The tutorial is over: it is recorded as finished and the overlay closes; once per opening.
    void Finish();

    static void DefineType(TypeBuilder<MMOUIGuide>& t);

private:
    Handle<Button> mBtnDone;
    bool mIsDone = false;
};

}  // namespace lg
