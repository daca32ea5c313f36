#pragma once
// A list of calls bound in a template: "when this happens, call operation X
// of component Y on object Z". Targets are weak; a dead target is skipped.

#include <string>
#include <vector>

#include "Engine/Core/Handle.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"

namespace lg {

class BoundEvent {
public:
    struct Call {
        Handle<Component> component;  // set for a component operation
        Handle<SceneObject> object;   // set for an object operation
        const OperationInfo* operation = nullptr;
        OpArg arg;
        std::string description;  // "Door/Prop.Open", for logs
    };

    /// Calls every live target in order. Targets dying during the calls are skipped.
    void Invoke() const;
    void Add(Call call) { mCalls.push_back(std::move(call)); }
    void Clear() { mCalls.clear(); }
    size_t Count() const { return mCalls.size(); }
    bool Empty() const { return mCalls.empty(); }
    const std::vector<Call>& Calls() const { return mCalls; }

    /// Operations on the object itself, bound as component "SceneObject":
    /// SetActive(bool) and Destroy().
    static const OperationInfo* FindObjectOperation(std::string_view name);
    static void CallObjectOperation(SceneObject& object, const OperationInfo& op, const OpArg& arg);

private:
    std::vector<Call> mCalls;
};

}  // namespace lg
