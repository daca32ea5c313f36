#pragma once
// Searches and placement of child objects by name, used by the screens to
// find their controls.

#include <string_view>

#include "Engine/Core/SceneObject.h"

namespace lg {

class SceneNodeHelp {
public:
    /// A direct child (or a path below the parent) first, then each child's
    /// subtree in order, searched the same way; null when none.
    static SceneObject* FindTheChildNode(SceneObject* goParent, std::string_view childName);

    template <typename T>
    static T* GetTheChildNodeComponentScripts(SceneObject* goParent, std::string_view childName) {
        SceneObject* node = FindTheChildNode(goParent, childName);
        return node ? node->GetComponent<T>() : nullptr;
    }

    /// Replaces every T on the found node with a new one.
    template <typename T>
    static T* AddChildNodeComponent(SceneObject* goParent, std::string_view childName);

    /// Makes `child` a child of `parents` at the local origin, scale 1, no rotation.
    static void AddChildNodeToParentNode(SceneObject* parents, SceneObject* child);

    /// The first live object with the tag in the loaded scenes, or null.
    static SceneObject* FindWithTag(std::string_view tag);
};

}  // namespace lg

#include "Engine/Core/World.h"

template <typename T>
T* lg::SceneNodeHelp::AddChildNodeComponent(SceneObject* goParent, std::string_view childName) {
    SceneObject* node = FindTheChildNode(goParent, childName);
    if (!node) return nullptr;
    std::vector<T*> existing;
    node->GetComponents<T>(existing);
    for (T* c : existing) lg::Destroy(c);
    return node->AddComponent<T>();
}
