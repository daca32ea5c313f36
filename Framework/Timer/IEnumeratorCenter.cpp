/*
 * Starting a routine goes through Host, which makes the host when there is none; stopping only
 * looks at the stored handle, so it never creates one.
 */
#include "Framework/Timer/IEnumeratorCenter.h"

#include "Engine/Core/Handle.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

namespace lg {
namespace {
// Yields null once the host is destroyed, which makes the next start build a new one.
Handle<InnerCoroutine> gHost;
}

InnerCoroutine* IEnumeratorCenter::Host() {
    if (InnerCoroutine* host = gHost.Get()) return host;
    World* world = World::Current();
    if (!world) return nullptr;
    SceneObject* object = SceneObject::Create(kHostName);
    world->KeepAcrossScenes(object);
    gHost = object->AddComponent<InnerCoroutine>();
    return gHost.Get();
}

RoutineId IEnumeratorCenter::StartCoroutineTask(Routine routine) {
    InnerCoroutine* host = Host();
    if (!host) {
        // The 0 returned here can be stored and later passed to StopCoroutineTask, which ignores
        // it.
        Log::Error("IEnumeratorCenter: no world to run a routine in");
        return 0;
    }
    return host->StartRoutine(std::move(routine));
}

void IEnumeratorCenter::StopCoroutineTask(RoutineId routine) {
    if (routine == 0) return;
    if (InnerCoroutine* host = gHost.Get()) host->StopRoutine(routine);
}

void IEnumeratorCenter::StopAllCoroutineTask() {
    if (InnerCoroutine* host = gHost.Get()) host->StopAllRoutines();
}

}  // namespace lg
