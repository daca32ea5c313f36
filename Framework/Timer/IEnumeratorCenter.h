#pragma once
// The one routine host for plain objects: a component on an object that is
// made on first use and kept across scene loads, so a routine started before
// a scene load goes on after it.

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace lg {

class InnerCoroutine : public Component {};

class IEnumeratorCenter {
public:
    /// Name of the host's scene object.
    static constexpr const char* kHostName = "IEnumeratorCenter";

    static RoutineId StartCoroutineTask(Routine routine);
    /// Does nothing for 0 (no routine).
    static void StopCoroutineTask(RoutineId routine);
    static void StopAllCoroutineTask();
    /// The host, made when missing (or destroyed). Null without a world.
    static InnerCoroutine* Host();
};

}  // namespace lg
