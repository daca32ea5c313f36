#pragma once
// Where a template value is being read, for references and error messages.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lg {

class SceneObject;

/// A bad template. The message names the file, the object path and the field.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LoadContext {
public:
    std::string source;             // the template file, as a resource path
    SceneObject* object = nullptr;  // the object that holds the value
    SceneObject* root = nullptr;    // the root of the template the value was written in ("/")
    std::string component;          // component type, when reading a component
    std::string field;              // field name (dotted inside records)
    size_t objectsBuilt = 0;        // objects made so far in this instancing (its size bound)

    /// "file: /Root/Child: Component.field: message"
    std::string Describe(std::string_view message) const;
    [[noreturn]] void Fail(std::string_view message) const;

    /// Runs `work` once the whole tree exists, with this location.
    void Defer(std::function<void(LoadContext&)> work);
    /// Runs the deferred work in order; errors throw TemplateError.
    void RunDeferred();

    /// Resolves a path relative to `object`: "Child/Grandchild", "..",
    /// "../Sibling", "." (the object itself); a leading "/" starts at `root`.
    SceneObject* Resolve(std::string_view path) const;

private:
    struct Deferred {
        std::string source;
        SceneObject* object;
        SceneObject* root;
        std::string component;
        std::string field;
        std::function<void(LoadContext&)> work;
    };
    std::vector<Deferred> mDeferred;
};

}  // namespace lg
