#pragma once
// A finite-state machine keyed by enumeration values. The first state added
// becomes current without being entered; from then on only ChangeState
// switches: the old state's OnExit, then the new state's OnEnter.

#include <map>
#include <memory>
#include <optional>

#include "Engine/Core/EnumKey.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/SceneObject.h"
#include "Framework/Core/FSMState.h"

namespace lg {

class FSMSystem {
public:
    FSMSystem() = default;
    explicit FSMSystem(SceneObject* ownerGo) : OwnerGo(ownerGo) {}

    template <typename E>
    void AddState(E id, std::shared_ptr<FSMState> state) {
        AddState(EnumKey::Of(id), std::move(state));
    }
    template <typename E>
    void RemoveState(E id) {
        RemoveState(EnumKey::Of(id));
    }
    template <typename E>
    void ChangeState(E id) {
        ChangeState(EnumKey::Of(id));
    }
    void AddState(const EnumKey& id, std::shared_ptr<FSMState> state);
    void RemoveState(const EnumKey& id);
    void ChangeState(const EnumKey& id);
    /// UpdateAction, then UpdateCheck, of the current state.
    void Update();

    FSMState* CurrentState() const { return mCurrentState.get(); }
    const std::optional<EnumKey>& CurrentStateID() const { return mCurrentStateID; }
    template <typename E>
    std::optional<E> CurrentStateAs() const {
        if (!mCurrentStateID || mCurrentStateID->type != typeid(E)) return std::nullopt;
        return E(mCurrentStateID->value);
    }
    bool HasState(const EnumKey& id) const { return m_StateMap.count(id) != 0; }

    /// Optional owner; nothing reads it.
    Handle<SceneObject> OwnerGo;

private:
    std::map<EnumKey, std::shared_ptr<FSMState>> m_StateMap;
    std::optional<EnumKey> mCurrentStateID;
    // Shared with the map, so removing the current state from the map keeps
    // it alive as long as it is current.
    std::shared_ptr<FSMState> mCurrentState;
};

}  // namespace lg
