#pragma once
// A field that names another template (a line, a bullet, a page). Loading
// the field checks that the template exists and parses.

#include <memory>
#include <string>

namespace lg {

class Template;
class SceneObject;

class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(std::string path);

    const std::string& Path() const { return mPath; }
    const Template* Get() const { return mAsset.get(); }
    explicit operator bool() const { return mAsset != nullptr; }
    /// A new copy under `parent` (null: a root of the active scene), or null on error.
    SceneObject* Instantiate(SceneObject* parent = nullptr) const;

private:
    std::string mPath;
    std::shared_ptr<const Template> mAsset;
};

}  // namespace lg
