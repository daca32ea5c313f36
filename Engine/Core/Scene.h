#pragma once
// A scene: a named set of root objects. The world has the active scene, which
// is replaced on every scene load, and the persistent scene, which holds the
// objects kept across loads.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lg {

class SceneObject;
class World;

class Scene {
public:
    Scene(std::string name, World& world) : mName(std::move(name)), mWorld(world) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return mName; }
    World& GetWorld() const { return mWorld; }
    size_t RootCount() const { return mRoots.size(); }
    SceneObject* Root(size_t index) const { return mRoots[index].get(); }
    SceneObject* FindRoot(std::string_view name) const;

    /// Takes a tree as a new root; with `wake` its components wake at once if
    /// it is active (scene loading attaches every root first, then wakes them).
    SceneObject* AddRoot(std::unique_ptr<SceneObject> object, bool wake = true);

private:
    friend class World;
    friend class SceneObject;
    std::unique_ptr<SceneObject> TakeRoot(SceneObject* object);

    std::string mName;
    World& mWorld;
    std::vector<std::unique_ptr<SceneObject>> mRoots;
};

}  // namespace lg
