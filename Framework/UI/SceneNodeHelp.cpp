/*
 * Finds scene objects by name or tag and attaches children with a neutral local transform. The
 * searches skip dead objects as they descend and yield null when nothing matches.
 */
#include "Framework/UI/SceneNodeHelp.h"

#include "Engine/Core/World.h"

namespace lg {

SceneObject* SceneNodeHelp::FindTheChildNode(SceneObject* goParent, std::string_view childName) {
    if (!goParent || childName.empty()) return nullptr;
    // At each level a direct child wins: if the parent holds A/X and also X, its own X is
    // returned, not the one under A.
    if (SceneObject* direct = goParent->FindChild(childName)) return direct;
    for (size_t i = 0; i < goParent->ChildCount(); ++i) {
        SceneObject* child = goParent->Child(i);
        if (!child->IsAlive()) continue;
        if (SceneObject* found = FindTheChildNode(child, childName)) return found;
    }
    return nullptr;
}

void SceneNodeHelp::AddChildNodeToParentNode(SceneObject* parents, SceneObject* child) {
    if (!parents || !child) return;
    child->SetParent(parents, false);
    // Set after SetParent, because these values are relative to the new parent.
    child->GetTransform().SetLocalPosition({0, 0});
    child->GetTransform().SetLocalScale(1.0f);
    child->GetTransform().SetLocalRotation(0);
}

SceneObject* SceneNodeHelp::FindWithTag(std::string_view tag) {
    World* world = World::Current();
    if (!world) return nullptr;
    SceneObject* found = nullptr;
    // The active scene is searched first, so its object wins over one in the persistent scene with
    // the same tag.
    for (Scene* scene : {&world->ActiveScene(), &world->PersistentScene()})
        for (size_t i = 0; i < scene->RootCount() && !found; ++i) {
            SceneObject* root = scene->Root(i);
            if (!root->IsAlive()) continue;
            // The callback has no way to end the walk, so the test on found keeps later matches
            // from replacing the first.
            root->Visit([&](SceneObject& o) {
                if (!found && o.IsAlive() && o.CompareTag(tag)) found = &o;
            });
        }
    return found;
}

}  // namespace lg
