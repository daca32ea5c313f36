/*
 * Runs one current state and swaps it on request; a request it cannot meet is logged and changes
 * nothing.
 */
#include "Framework/Core/FSMSystem.h"

#include "Engine/Core/Log.h"

namespace lg {

void FSMSystem::AddState(const EnumKey& id, std::shared_ptr<FSMState> state) {
    if (!state) {
        Log::Error("FSM: state {} is null", id.Name());
        return;
    }
    // True only for the first state added, since the current state is replaced but never reset to
    // null.
    if (!mCurrentState) {
        mCurrentState = state;
        mCurrentStateID = id;
    }
    if (m_StateMap.count(id)) {
        Log::Error("FSM: state {} is already added", id.Name());
        return;
    }
    m_StateMap.emplace(id, std::move(state));
}

void FSMSystem::RemoveState(const EnumKey& id) {
    if (m_StateMap.erase(id) == 0) Log::Warn("FSM: cannot remove state {}: not added", id.Name());
}

void FSMSystem::ChangeState(const EnumKey& id) {
    if (mCurrentStateID && *mCurrentStateID == id) return;
    auto it = m_StateMap.find(id);
    if (it == m_StateMap.end()) {
        Log::Error("FSM: cannot change to state {}: not added", id.Name());
        return;
    }
    // Held before OnExit runs, so removing the target there cannot destroy it.
    std::shared_ptr<FSMState> next = it->second;
    if (mCurrentState) mCurrentState->OnExit();
    mCurrentStateID = id;
    mCurrentState = std::move(next);
    mCurrentState->OnEnter();
}

void FSMSystem::Update() {
    if (!mCurrentState) return;
    mCurrentState->UpdateAction();
    // If UpdateAction changed the state, this runs on the new one.
    mCurrentState->UpdateCheck();
}

}  // namespace lg
