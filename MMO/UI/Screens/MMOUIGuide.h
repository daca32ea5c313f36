#pragma once
// The tutorial overlay that walks a new module user through the module
// once: it opens the module's main screen, opens and claims the daily
// reward, shows the tasks and closes the module again. Its steps are its
// direct children (MMOGuideStep), shown one at a time; when a step is done
// the next one is shown (or its delay starts), then the action of the
// finished step's place runs:
//
//   0 the main screen opens on its tasks   3 nothing
//   1 the daily claim opens                4 the main screen closes
//   2 the daily reward is claimed          5 the overlay closes
//
// After the last step the tutorial is recorded as finished and the overlay
// closes; its close (DelClose) and DelGuideOver run once per opening, an
// overlay without steps finishes at once, and a step's pending delayed show
// ends with the overlay.

#include <functional>
#include <vector>

#include "Engine/Core/Handle.h"
#include "MMO/UI/MMOUIBase.h"

namespace lg {

class MMOGuideStep;

class MMOUIGuide : public MMOUIBase {
public:
    /// Run by the last step's action when set; the module does not set it.
    std::function<void()> DelGuideOver;

    void OnInit() override;
    void OnOpen() override;
    void OnStepExcute();
    void ShowStep();
    void DelayShowStep();
    void ExcuteByIndex(int pIndex);

    int StepIndex() const { return mStepIndex; }
    int StepCount() const { return int(mSteps.size()); }
    MMOGuideStep* Step(int pIndex) const;

    static void DefineType(TypeBuilder<MMOUIGuide>& t);

protected:
    void OnDisable() override;

private:
    void Finish();

    std::vector<Handle<MMOGuideStep>> mSteps;
    int mStepIndex = 0;
    bool mIsOver = false;
    bool mGuideOverRun = false;
};

}  // namespace lg
