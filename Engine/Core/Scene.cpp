/*
 * Keeps the ordered list of root objects that a scene owns, and moves whole trees in and out of
 * it.
 */
#include "Engine/Core/Scene.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"

namespace lg {

// Defined here because destroying the roots needs the complete SceneObject type, which the header
// only declares.
Scene::~Scene() = default;

SceneObject* Scene::FindRoot(std::string_view name) const {
    for (const auto& r : mRoots)
        if (r->IsAlive() && r->Name() == name) return r.get();
    return nullptr;
}

SceneObject* Scene::AddRoot(std::unique_ptr<SceneObject> object, bool wake) {
    SceneObject* raw = object.get();
    raw->mParent = nullptr;
    mRoots.push_back(std::move(object));
    // The scene must be set before RefreshActive, so hooks find the object live.
    raw->SetSceneRecursive(this);
    if (wake) raw->RefreshActive(true);
    return raw;
}

std::unique_ptr<SceneObject> Scene::TakeRoot(SceneObject* object) {
    auto it = std::find_if(mRoots.begin(), mRoots.end(),
                           [object](const auto& r) { return r.get() == object; });
    if (it == mRoots.end()) return nullptr;
    SceneObject::TouchRunnable();
    std::unique_ptr<SceneObject> taken = std::move(*it);
    mRoots.erase(it);
    return taken;
}

}  // namespace lg
