#pragma once
// A state of an FSMSystem.

namespace lg {

class FSMSystem;

class FSMState {
public:
    explicit FSMState(FSMSystem& fsm) : m_FSM(fsm) {}
    virtual ~FSMState() = default;

    /// The state becomes current.
    virtual void OnEnter() = 0;
    /// Per-update work while current.
    virtual void UpdateAction() = 0;
    /// Per-update test for a transition.
    virtual void UpdateCheck() = 0;
    /// The state stops being current.
    virtual void OnExit() = 0;

protected:
    FSMSystem& m_FSM;
};

}  // namespace lg
