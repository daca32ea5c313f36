#pragma once
// An object tree read from a JSON template file: levels, screens, props and
// scenes share the format (docs/templates.md). A template is parsed once,
// cached by Resources, and instantiated any number of times. A bad template
// is an error message naming the file, the object path and the field; it
// never creates a partial tree. Templates are bounded: the guarded JSON read
// (size, nesting), at most kMaxObjects objects in one file, and a built tree
// (nested templates included) of at most kMaxObjects objects, kMaxDepth deep.

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/SceneSource.h"

namespace lg {

class LoadContext;
class Scene;
class SceneObject;

class Template : public SceneSource {
public:
    static constexpr const char* kKind = "a template";
    /// Far above any level or screen (tens of objects), far below what
    /// takes long to build.
    static constexpr size_t kMaxObjects = 20000;
    static constexpr size_t kMaxDepth = 128;
    static std::vector<std::string> Extensions() { return {".json"}; }
    static std::shared_ptr<Template> FromFile(const std::filesystem::path& file,
                                              const std::string& resourcePath, std::string& error);
    /// Parses template text; `source` names it in messages.
    static std::shared_ptr<Template> Parse(const std::string& source, const std::string& text,
                                           std::string& error);

    ~Template();
    const std::string& Source() const { return mSource; }
    const std::string& RootName() const;

    /// A new copy under `parent` (null: a root of the current world's active
    /// scene), woken if active. Null on error, which is logged and stored.
    SceneObject* Instantiate(SceneObject* parent = nullptr, std::string* error = nullptr) const;
    /// Fills `scene` with the template's children as its roots.
    bool InstantiateScene(Scene& scene, std::string* error = nullptr) const override;

    struct Node;

private:
    Template();
    static std::shared_ptr<Template> FromJson(const std::string& source, const nlohmann::json& j, std::string& error);
    std::unique_ptr<SceneObject> BuildRoot(LoadContext& ctx, std::vector<std::string>& stack) const;
    /// Builds a node under `parent`, or into `*detached` when there is none.
    SceneObject* BuildNode(const Node& node, LoadContext& ctx, SceneObject* parent,
                           SceneObject* root, std::vector<std::string>& stack,
                           std::unique_ptr<SceneObject>* detached) const;
    void Configure(const Node& node, SceneObject& object, LoadContext& ctx, SceneObject* root,
                   bool nested, std::vector<std::string>& stack) const;

    std::string mSource;
    std::unique_ptr<Node> mRoot;
};

}  // namespace lg
