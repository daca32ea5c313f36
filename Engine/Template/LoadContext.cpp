/*
 * Carries the place where a value is being read, so errors can name it and references can be
 * resolved from it. The build overwrites one context as it moves along; deferred work runs later
 * on a fresh context restored from a copy.
 */
#include "Engine/Template/LoadContext.h"

#include <fmt/format.h>

#include "Engine/Core/SceneObject.h"

namespace lg {

std::string LoadContext::Describe(std::string_view message) const {
    std::string where = source;
    if (object) where += ": " + object->Path();
    if (!component.empty()) where += ": " + component + (field.empty() ? "" : "." + field);
    else if (!field.empty()) where += ": " + field;
    return fmt::format("{}: {}", where, message);
}

void LoadContext::Fail(std::string_view message) const { throw TemplateError(Describe(message)); }

void LoadContext::Defer(std::function<void(LoadContext&)> work) {
    // The location is copied because the caller's context will describe another field by the time
    // this runs.
    mDeferred.push_back({source, object, root, component, field, std::move(work)});
}

void LoadContext::RunDeferred() {
    // Deferred work may defer more (a record of references, say); run until done.
    for (size_t i = 0; i < mDeferred.size(); ++i) {
        Deferred d = std::move(mDeferred[i]);
        LoadContext here;
        here.source = d.source;
        here.object = d.object;
        here.root = d.root;
        here.component = d.component;
        here.field = d.field;
        d.work(here);
        // Work deferred on `here` joins the same queue; the loop uses an index because push_back
        // may reallocate the vector.
        for (auto& more : here.mDeferred) mDeferred.push_back(std::move(more));
    }
    mDeferred.clear();
}

SceneObject* LoadContext::Resolve(std::string_view path) const {
    // From /Level/Lamp, "../Door" steps to Level, then its child Door. A failed step gives null.
    SceneObject* current = object;
    if (!path.empty() && path.front() == '/') {
        current = root;
        path.remove_prefix(1);
    }
    while (current && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (segment.empty() || segment == ".") continue;
        current = segment == ".." ? current->Parent() : current->FindChild(segment);
    }
    return current;
}

}  // namespace lg
