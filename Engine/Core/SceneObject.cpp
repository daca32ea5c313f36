/*
 * Implements the scene tree: creating, re-parenting and ordering objects, and passing activation
 * down to components. Each object is owned by one list, its parent's children or its scene's
 * roots, and a move takes the owning pointer out of one list and puts it in another. Changes
 * follow one order: link the object, set the scene through its subtree, then refresh activation,
 * which runs component hooks only for live objects. Two counters tell caches elsewhere when the
 * hierarchy or the set of runnable components has changed.
 */
#include "Engine/Core/SceneObject.h"

#include <algorithm>
#include <cassert>

#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"

namespace lg {
namespace {
uint64_t gHierarchyVersion = 0;
}  // namespace

uint64_t SceneObject::HierarchyVersion() { return gHierarchyVersion; }

SceneObject::SceneObject(std::string name) : mName(std::move(name)), mTransform(*this) {}

SceneObject::~SceneObject() = default;

std::unique_ptr<SceneObject> SceneObject::CreateDetached(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    auto object = CreateDetached(std::move(name));
    SceneObject* raw = object.get();
    if (parent) {
        raw->mParent = parent;
        parent->mChildren.push_back(std::move(object));
        raw->SetSceneRecursive(parent->mScene);
        // A new object starts inactive in the hierarchy, so under an active parent this switches
        // it on. Under a detached parent the scene is null and nothing runs.
        if (raw->IsLive()) raw->RefreshActive(parent->mActiveInHierarchy);
        return raw;
    }
    World* world = World::Current();
    assert(world && "SceneObject::Create needs a current world");
    return world->ActiveScene().AddRoot(std::move(object));
}

void SceneObject::SetActive(bool active) {
    if (mActiveSelf == active) return;
    mActiveSelf = active;
    // A root has no parent to hold it back, so its parent state counts as active.
    if (IsLive()) RefreshActive(mParent ? mParent->mActiveInHierarchy : true);
}

void SceneObject::CollectActiveChanges(bool parentActive, std::vector<Component*>& changed) {
    bool now = parentActive && mActiveSelf && IsAlive();
    // The children's state depends on this flag, so if it is unchanged the whole subtree is too.
    // Switching on a child of an inactive parent stops here, for example.
    if (now == mActiveInHierarchy) return;
    mActiveInHierarchy = now;
    TouchRunnable();
    // Own components go before the children's, which gives the tree order in which the hooks run.
    for (auto& c : mComponents) changed.push_back(c.get());
    for (auto& child : mChildren) child->CollectActiveChanges(now, changed);
}

void SceneObject::RefreshActive(bool parentActive) {
    std::vector<Component*> changed;
    CollectActiveChanges(parentActive, changed);
    // Hooks may destroy objects, but memory is released only at the end of
    // the frame, so the pointers stay valid for this loop.
    for (Component* c : changed) c->SyncState();
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    TouchRunnable();
    mScene = scene;
    for (auto& child : mChildren) child->SetSceneRecursive(scene);
}

bool SceneObject::IsDescendantOf(const SceneObject* ancestor) const {
    // Starts at the parent, so an object is not its own descendant; SetParent tests that case
    // separately.
    for (const SceneObject* p = mParent; p; p = p->mParent)
        if (p == ancestor) return true;
    return false;
}

SceneObject* SceneObject::Root() {
    SceneObject* o = this;
    while (o->mParent) o = o->mParent;
    return o;
}

std::string SceneObject::Path() const {
    std::string path = "/" + mName;
    for (const SceneObject* p = mParent; p; p = p->mParent) path = "/" + p->mName + path;
    return path;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Extra slashes are skipped, so "A//B" equals "A/B", and an empty path gives this object
        // itself.
        if (name.empty()) continue;
        const SceneObject* next = nullptr;
        for (const auto& child : current->mChildren)
            if (child->IsAlive() && child->mName == name) {
                next = child.get();
                break;
            }
        // Null when no live child matched, which ends the loop. There is no going back to try a
        // second child of the same name.
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

std::vector<std::unique_ptr<SceneObject>>* SceneObject::Siblings() const {
    if (mParent) return &mParent->mChildren;
    if (mScene) return &mScene->mRoots;
    // The top of a detached tree is in no list; callers treat null as index 0 or as nothing to
    // move.
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    auto* siblings = Siblings();
    if (!siblings) return 0;
    for (size_t i = 0; i < siblings->size(); ++i)
        if ((*siblings)[i].get() == this) return int(i);
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings || siblings->empty()) return;
    int from = SiblingIndex();
    // Clamping lets SetAsLastSibling pass a huge index.
    int to = std::clamp(index, 0, int(siblings->size()) - 1);
    if (from == to) return;
    TouchRunnable();
    std::unique_ptr<SceneObject> self = std::move((*siblings)[size_t(from)]);
    siblings->erase(siblings->begin() + from);
    // `to` is the final index, counted after the removal: moving A to 2 in A B C D leaves B C D,
    // then gives B C A D.
    siblings->insert(siblings->begin() + to, std::move(self));
}

// Hands the owning pointer to the caller, who must store it or the object is destroyed. mScene is
// left as it was, for the new owner to update. Returns null for the top of a detached tree, which
// no list here owns.
std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    TouchRunnable();
    if (mParent) {
        auto& siblings = mParent->mChildren;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [this](const auto& c) { return c.get() == this; });
        assert(it != siblings.end());
        std::unique_ptr<SceneObject> self = std::move(*it);
        siblings.erase(it);
        mParent = nullptr;
        return self;
    }
    if (mScene) return mScene->TakeRoot(this);
    return nullptr;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == mParent) return;
    // Without this test the tree would form a loop that owns itself and is cut off from its scene.
    if (parent == this || (parent && parent->IsDescendantOf(this))) {
        Log::Error("SetParent: '{}' cannot become a child of its own descendant '{}'", mName,
                   parent->mName);
        return;
    }
    // Read before detaching, while the old parent chain still defines the world placement.
    Vec2 worldPos = mTransform.Position();
    float worldRot = mTransform.Rotation();
    Vec2 worldScale = mTransform.LossyScale();
    Scene* oldScene = mScene;

    ++gHierarchyVersion;
    std::unique_ptr<SceneObject> self = DetachFromParent();
    if (!self) {
        Log::Error("SetParent: '{}' is detached and has no owner", mName);
        return;
    }
    if (parent) {
        mParent = parent;
        parent->mChildren.push_back(std::move(self));
        SetSceneRecursive(parent->mScene);
    } else {
        Scene* scene = oldScene;
        if (!scene && World::Current()) scene = &World::Current()->ActiveScene();
        if (!scene) {
            Log::Error("SetParent: no scene to take '{}' as a root", mName);
            return;
        }
        // Wake is off so that activation waits until the placement is restored below.
        scene->AddRoot(std::move(self), false);
    }
    if (worldPositionStays) {
        Transform* p = mTransform.Parent();
        Vec2 parentScale = p ? p->LossyScale() : Vec2{1, 1};
        // Local scale is world scale divided by the parent's: world 2 under a parent of 4 gives
        // 0.5. A parent scale of 0 cannot be divided by, so the world value is used as it is.
        mTransform.SetLocalScale({parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                                  parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y});
        mTransform.SetRotation(worldRot);
        mTransform.SetPosition(worldPos);
    }
    // Runs last, so hooks see the new parent, scene and placement.
    if (IsLive()) RefreshActive(mParent ? mParent->mActiveInHierarchy : true);
}

Component* SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Owner and type slot are set before SyncState, because hooks may call GetComponent, which
    // goes through mOwner.
    raw->mOwner = this;
    raw->mTypeSlot = raw->SlotOfOwnType();
    mComponents.push_back(std::move(component));
    TouchRunnable();
    // On a detached or inactive object the component waits for a later RefreshActive to sync it.
    if (IsLive() && mActiveInHierarchy) raw->SyncState();
    return raw;
}

void SceneObject::MarkDeadRecursive() {
    TouchRunnable();
    // Components are marked first, then the children, and this object last. Nothing leaves the
    // owning lists here, so pointers into the tree stay valid.
    for (auto& c : mComponents) c->MarkDead();
    for (auto& child : mChildren) child->MarkDeadRecursive();
    MarkDead();
}

}  // namespace lg
