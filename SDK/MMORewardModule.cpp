/*
 * Forwards the facade's calls to the MMOModule singleton. Subscribing and Init go through
 * Instance(), which may create the module; the later calls go through Existing() and do without
 * one if there is none. The agent and the enabled switch are statics read at the moment of the
 * call, so SetAgent must come before Init, and SetEnabled before EnableMMO.
 */
#include "SDK/MMORewardModule.h"

#include <variant>

#include "MMO/Module/MMOModule.h"
#include "MMO/Module/MMOModuleRules.h"

namespace lg {

void MMORewardModule::SubscribeEvents(Events events) {
    MMOModule* module = MMOModule::Instance();  // made here at the latest
    if (!module) return;
    // Adapts a plain callback to the event's handler type. Empty callbacks are left out, because
    // calling an empty std::function throws.
    auto add = [](MMOModule::Event& pEvent, std::function<void()> pFn, const void* pIdentity) {
        if (pFn) pEvent.Add(MMOModule::EventHandler::Function(pIdentity, [pFn](const std::monostate&) { pFn(); }));
    };
    // One identity per event, so each handler can be told apart.
    static const char kEnter = 0, kExit = 0, kInvited = 0;
    // The identity is the address of the static, not its value: the three hold the same 0 but are
    // distinct objects, and their addresses stay the same from call to call.
    add(module->OnInvited, std::move(events.onInvited), &kInvited);
    add(module->OnEnter, std::move(events.onEnter), &kEnter);
    add(module->OnExit, std::move(events.onExit), &kExit);
}

void MMORewardModule::EnableMMO(bool enable, bool showUI) {
    // The switch masks both flags: while it is off, EnableMMO(true, true) arrives as (false,
    // false).
    MMOModule::EnableMMO(enable && sEnabled, showUI && sEnabled);
}

void MMORewardModule::Init(std::function<void()> initOver) {
    // The callback is moved in this branch alone, so the else branch still has it whole and runs
    // it before returning; a caller waiting for the loading to end is not left hanging.
    if (MMOModule* module = MMOModule::Instance()) module->Init(sAgent, std::move(initOver));
    else if (initOver) initOver();
}

void MMORewardModule::StartGame(std::function<void()> pDelStartOver) {
    if (MMOModule* module = MMOModule::Existing()) module->StartGame(std::move(pDelStartOver));
    else if (pDelStartOver) pDelStartOver();
}

void MMORewardModule::EndGame(std::function<void(bool)> pDelEndOver, bool pIsPerfect) {
    // Without a module the callback gets true at once, which lets the win screen show its native
    // ad.
    if (MMOModule* module = MMOModule::Existing()) module->EndGame(std::move(pDelEndOver), pIsPerfect);
    else if (pDelEndOver) pDelEndOver(true);
}

void MMORewardModule::SetMMOUI(MMOBtns* mmoBtns, MMOLevelBar* mmoLevelBar) {
    if (MMOModule* module = MMOModule::Existing()) module->SetMMOUI(mmoBtns, mmoLevelBar);
}

void MMORewardModule::ShowTip(const std::string& tipStr) {
    if (MMOModule* module = MMOModule::Existing()) module->ShowTip(tipStr);
}

void MMORewardModule::RewardGet(bool isRewardGet) {
    if (MMOModule* module = MMOModule::Existing()) module->RewardGet(isRewardGet);
}

void MMORewardModule::DeleteAccount(std::function<void(bool)> callback) {
    if (MMOModule* module = MMOModule::Existing()) module->DeleteAccount(std::move(callback));
}

bool MMORewardModule::IsAccessible() {
    MMOModule* module = MMOModule::Existing();
    return module && module->IsAccessible();
}

int MMORewardModule::GetRewardDiamondOfLevel(int key, int mmoLevel) {
    MMOModule* module = MMOModule::Existing();
    return module ? module->GetRewardDiamondOfLevel(key, mmoLevel) : MMOModuleRules::kNoTaskReward;
}

void MMORewardModule::WatchRVSuccessfully() {
    if (MMOModule* module = MMOModule::Existing()) module->WatchRVSuccessfully();
}

void MMORewardModule::LogMMOUser(bool isActive) {
    if (MMOModule* module = MMOModule::Existing()) module->LogMMOUser(isActive);
}

}  // namespace lg
