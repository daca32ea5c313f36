#pragma once
// What a scene is built from. The object model reads no files: the template
// format (Engine/Template) hands the world a finder for scenes by name when
// the program starts, so Core never includes the folders above it.

#include <memory>
#include <string>

namespace lg {

class Scene;

class SceneSource {
public:
    virtual ~SceneSource() = default;
    /// Fills `scene` with its roots; false, with the reason logged and in
    /// `error`, when it cannot.
    virtual bool InstantiateScene(Scene& scene, std::string* error = nullptr) const = 0;
};

/// The source of the scene `name`, or null with the reason logged.
using SceneFinder = std::shared_ptr<const SceneSource> (*)(const std::string& name);

}  // namespace lg
