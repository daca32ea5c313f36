#include "Engine/Template/BoundEvent.h"

#include "Engine/Core/World.h"

namespace lg {
namespace {

// Object operations carry a null call; CallObjectOperation dispatches them.
const std::vector<OperationInfo>& ObjectOperations() {
    static const std::vector<OperationInfo> ops = {
        {"SetActive", ArgKind::Bool, nullptr, {ParamInfo{ArgKind::Bool, std::nullopt}}},
        {"Destroy", ArgKind::None, nullptr, {}},
    };
    return ops;
}

}  // namespace

const OperationInfo* BoundEvent::FindObjectOperation(std::string_view name) {
    for (const auto& op : ObjectOperations())
        if (op.name == name) return &op;
    return nullptr;
}

void BoundEvent::CallObjectOperation(SceneObject& object, const OperationInfo& op,
                                     const OpArg& arg) {
    if (op.name == "SetActive") object.SetActive(std::get<bool>(arg));
    else if (op.name == "Destroy") Destroy(&object);
}

void BoundEvent::Invoke() const {
    // Copy: a call may rebind this event.
    std::vector<Call> calls = mCalls;
    for (const Call& c : calls) {
        // An object argument that has died since the load skips the call, like a dead target.
        if (const auto* object = std::get_if<Handle<SceneObject>>(&c.arg); object && !object->Get()) continue;
        if (Component* target = c.component.Get()) c.operation->call(*target, c.arg);
        else if (SceneObject* object = c.object.Get()) CallObjectOperation(*object, *c.operation, c.arg);
    }
}

}  // namespace lg
