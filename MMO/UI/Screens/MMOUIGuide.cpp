#include "MMO/UI/Screens/MMOUIGuide.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Module/MMOModule.h"
#include "MMO/UI/MMOUIManager.h"
#include "MMO/UI/Screens/MMOGuideStep.h"
#include "MMO/UI/Screens/MMOUIDailyClaim.h"
#include "MMO/UI/Screens/MMOUIMain.h"
#include "MMO/UI/Screens/MMOUITop.h"

namespace lg {
namespace {

MMOUIManager* UI() {
    MMOModule* module = MMOModule::Instance();
    return module ? module->UIMgr() : nullptr;
}

}  // namespace

void MMOUIGuide::OnInit() {
    mSteps.clear();
    for (MMOGuideStep* step : MMOUIManager::GetChildList<MMOGuideStep>(&Owner())) {
        if (!step) {
            Log::Error("MMOUIGuide: a child of the overlay is not a step; it is left out");
            continue;
        }
        step->DelExcute = [this] { OnStepExcute(); };
        mSteps.emplace_back(step);
    }
}

MMOGuideStep* MMOUIGuide::Step(int pIndex) const {
    return pIndex >= 0 && pIndex < int(mSteps.size()) ? mSteps[size_t(pIndex)].Get() : nullptr;
}

void MMOUIGuide::OnOpen() {
    CancelInvoke();
    mStepIndex = 0;
    mIsOver = false;
    mGuideOverRun = false;
    for (Handle<MMOGuideStep>& step : mSteps)
        if (MMOGuideStep* s = step.Get()) s->Owner().SetActive(false);
    if (mSteps.empty()) {
        Finish();
        return;
    }
    ShowStep();
}

void MMOUIGuide::OnDisable() { CancelInvoke(); }

void MMOUIGuide::ShowStep() {
    CancelInvoke();
    MMOGuideStep* step = Step(mStepIndex);
    if (step && step->DelayTime > 0) Invoke("DelayShowStep", step->DelayTime);
    else DelayShowStep();
}

void MMOUIGuide::DelayShowStep() {
    if (!IsOpened() || mIsOver) return;
    if (MMOGuideStep* step = Step(mStepIndex)) step->Owner().SetActive(true);
}

void MMOUIGuide::OnStepExcute() {
    if (mIsOver || !IsOpened()) return;
    const int finished = mStepIndex;
    if (MMOGuideStep* step = Step(finished)) step->Owner().SetActive(false);
    ++mStepIndex;
    if (mStepIndex < StepCount()) ShowStep();
    else Finish();
    ExcuteByIndex(finished);
}

void MMOUIGuide::Finish() {
    if (mIsOver) return;
    mIsOver = true;
    CancelInvoke();
    MMOUserData::Instance().FinishGuide();
    if (IsOpened()) Close();
}

void MMOUIGuide::ExcuteByIndex(int pIndex) {
    MMOUIManager* ui = UI();
    switch (pIndex) {
        case 0:
            if (MMOModule* module = MMOModule::Instance()) module->Enter(0);
            break;
        case 1:
            if (MMOUIMain* main = ui ? ui->GetUI<MMOUIMain>() : nullptr) main->OpenDaily();
            break;
        case 2:
            // Nothing to claim (no open daily record, the pop-up not open): the tutorial goes on.
            if (MMOUIDailyClaim* claim = ui ? ui->GetUI<MMOUIDailyClaim>() : nullptr; claim && claim->IsOpened())
                claim->OnClickClaim();
            break;
        case 4:
            if (!ui) break;
            // Left the way a player leaves it, so the module counts its screens off again.
            if (MMOUIMain* main = ui->GetUI<MMOUIMain>(); main && main->IsOpened()) main->Exit();
            else ui->CloseUI<MMOUITop>();
            break;
        case 5:
            if (IsOpened()) Close();
            if (DelGuideOver && !mGuideOverRun) {
                mGuideOverRun = true;
                std::function<void()> over = DelGuideOver;
                over();
            }
            break;
        default: break;
    }
}

void MMOUIGuide::DefineType(TypeBuilder<MMOUIGuide>& t) {
    t.Base<MMOUIBase>();
    t.Call("OnStepExcute", &MMOUIGuide::OnStepExcute);
    t.Call("DelayShowStep", &MMOUIGuide::DelayShowStep);
}

LG_REGISTER_COMPONENT(MMOUIGuide) { MMOUIGuide::DefineType(t); }

}  // namespace lg
