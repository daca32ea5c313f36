/*
 * Passes the reward module's requests to the agent supplied by the game and gives neutral answers
 * when there is none. Init stores the agent and connects the task host; after that each operation
 * fetches the pointer through Agent, which logs the operation's name if it is null.
 */
#include "MMO/Agent/MMOAgentManager.h"

#include "Engine/Core/Log.h"
#include "MMO/Agent/MMOInnerSDKManager.h"
#include "MMO/Data/MMOTaskHost.h"

namespace lg {

void MMOAgentManager::Init(IMMOAgent* pAgent) {
    mAgent = pAgent;
    if (!pAgent) {
        Log::Error("MMOAgentManager: no agent handed over; the module answers without the game");
        // An empty host replaces one set by an earlier Init, so the task rules do not keep its
        // functions.
        MMOTaskHost::Set({});
        return;
    }
    // The functions look up the instance at each call and hold no values, so the task rules see
    // the current balance and level.
    MMOTaskHost::Set({[] { return Instance().Diamond(); }, [] { return Instance().Level(); },
                      [](std::string_view pKey) { return MMOInnerSDKManager::Instance().GetConfigInt(pKey); }});
}

IMMOAgent* MMOAgentManager::Agent(const char* pOperation) const {
    if (!mAgent) Log::Error("MMOAgentManager: {} before the game handed over its agent", pOperation);
    return mAgent;
}

int MMOAgentManager::Diamond() {
    IMMOAgent* a = Agent("Diamond");
    return a ? a->Diamond() : 0;
}

void MMOAgentManager::SetDiamond(int pValue) {
    if (IMMOAgent* a = Agent("SetDiamond")) a->SetDiamond(pValue);
}

int MMOAgentManager::Level() {
    IMMOAgent* a = Agent("Level");
    // The fallback is level 1, not 0 as for the balance.
    return a ? a->Level() : 1;
}

bool MMOAgentManager::IsMMOUser() {
    IMMOAgent* a = Agent("IsMMOUser");
    return a && a->IsMMOUser();
}

void MMOAgentManager::MovieShow(bool pShow) {
    if (IMMOAgent* a = Agent("MovieShow")) a->MovieShow(pShow);
}

void MMOAgentManager::OverrideData() {
    if (IMMOAgent* a = Agent("OverrideData")) a->OverrideData();
}

void MMOAgentManager::GetBonus(Vec2 pPos, int pCount) {
    if (IMMOAgent* a = Agent("GetBonus")) a->GetBonus(pPos, pCount);
}

void MMOAgentManager::ShowRV(const std::string& pPos, std::function<void(bool)> pDelResult) {
    if (IMMOAgent* a = Agent("ShowRV")) {
        a->ShowRV(pPos, std::move(pDelResult));
        // The callback has been moved into the agent's call, so this return keeps the failure
        // answer below for the case without an agent.
        return;
    }
    // Whoever waits for the ad goes on: it did not pay.
    if (pDelResult) pDelResult(false);
}

void MMOAgentManager::ShowIV(const std::string& pPos) {
    if (IMMOAgent* a = Agent("ShowIV")) a->ShowIV(pPos);
}

void MMOAgentManager::LogEvent(const std::string& pEvent, const std::string& pKey, const std::string& pValue) {
    if (IMMOAgent* a = Agent("LogEvent")) a->LogEvent(pEvent, pKey, pValue);
}

std::string MMOAgentManager::GetConfig(const std::string& pKey) {
    IMMOAgent* a = Agent("GetConfig");
    // The empty text also stands for a missing agent, so callers cannot tell it from an empty
    // setting; the error line is the only difference.
    return a ? a->GetConfig(pKey) : std::string();
}

void MMOAgentManager::Share(const std::string& pContent) {
    if (IMMOAgent* a = Agent("Share")) a->Share(pContent);
}

}  // namespace lg
