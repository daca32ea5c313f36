/*
 * Turns template JSON into a tree of Node records and builds scene objects from those records as
 * often as asked. Parsing checks keys, component types and object counts up front, while component
 * field values stay as JSON and are decoded on every build. A build runs depth first on a detached
 * tree, puts nested templates in place, and resolves deferred references once the objects exist.
 * Only then is the tree handed to a parent or a scene, so a template error leaves the target
 * untouched. Such errors travel as TemplateError and are caught in FromJson, Instantiate and
 * InstantiateScene.
 */
#include "Engine/Template/Template.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

#include "Engine/Core/Layers.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Json/JsonRead.h"
#include "Engine/Template/FieldCodec.h"

namespace lg {

// One object as written in the file. An empty optional means the key was absent, so on a nested
// node Configure keeps what the nested template set.
struct Template::Node {
    std::string name;
    bool hasName = false;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<bool> active;
    std::optional<Vec2> position;
    std::optional<float> rotation;
    std::optional<Vec2> scale;
    std::string nested;  // resource path of a nested template, or empty

    struct ComponentEntry {
        const ComponentType* type = nullptr;
        std::optional<bool> enabled;
        // The JSON values are copies, since the parsed document is gone by the time a build reads
        // them. The FieldInfo pointers must stay valid as long as the template does.
        std::vector<std::pair<const FieldInfo*, Json>> fields;
    };
    std::vector<ComponentEntry> components;
    std::vector<Node> children;
};

namespace {

[[noreturn]] void ParseFail(const std::string& source, const std::string& path, const std::string& message) {
    throw TemplateError(source + ": " + path + ": " + message);
}

Vec2 ParseVec2(const Json& j, const std::string& source, const std::string& path, const char* what) {
    if (j.is_array() && j.size() == 2)
        if (std::optional<float> x = JsonFloat(j[0]), y = JsonFloat(j[1]); x && y) return {*x, *y};
    ParseFail(source, path, std::string(what) + ": expected [x, y]");
}

Template::Node ParseNode(const Json& j, const std::string& source, const std::string& parentPath, size_t& objects) {
    // The counter is shared by the whole recursion, so it bounds the file and not one branch:
    // object 20000 passes, the next one fails. A nested template counts as one here; its contents
    // are counted during the build.
    if (++objects > Template::kMaxObjects)
        ParseFail(source, parentPath.empty() ? "/" : parentPath,
                  fmt::format("more than {} objects in one template", Template::kMaxObjects));
    Template::Node node;
    if (!j.is_object()) ParseFail(source, parentPath.empty() ? "/" : parentPath, "an object must be a JSON object");
    // Name and template are read ahead of the other keys because the loop below relies on both,
    // for error paths and for the check on abstract components. Keys iterate in sorted order, so
    // "children" would otherwise be parsed before "name" is known.
    if (auto it = j.find("name"); it != j.end()) {
        if (!it->is_string()) ParseFail(source, parentPath + "/?", "name: expected a string");
        node.name = it->get<std::string>();
        node.hasName = true;
    }
    if (auto it = j.find("template"); it != j.end()) {
        if (!it->is_string() || !Resources::Normalize(it->get<std::string>()))
            ParseFail(source, parentPath + "/" + node.name, "template: expected a resource path");
        node.nested = it->get<std::string>();
        if (!node.hasName) {
            // Until the nested template is built, name the object after its file.
            std::string n = node.nested;
            // "Props/Rock" gives "Rock". Without a separator, npos + 1 wraps to 0 and keeps the
            // whole string. hasName stays false, so Configure does not replace the nested object's
            // own name with this one.
            node.name = n.substr(n.find_last_of("/\\") + 1);
        }
    }
    const std::string path = parentPath + "/" + node.name;
    if (!node.hasName && node.nested.empty()) ParseFail(source, path, "an object needs a name or a template");

    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = it.value();
        if (key == "name" || key == "template" || key == "comment") continue;
        if (key == "tag") {
            if (!v.is_string()) ParseFail(source, path, "tag: expected a string");
            node.tag = v.get<std::string>();
        } else if (key == "layer") {
            if (v.is_string()) {
                int layer = Layers::NameToLayer(v.get<std::string>());
                if (layer < 0) ParseFail(source, path, "layer: unknown layer '" + v.get<std::string>() + "'");
                node.layer = layer;
            } else if (std::optional<int> layer = JsonInt(v); layer && *layer >= 0 && *layer < Layers::kCount) {
                node.layer = *layer;
            } else {
                ParseFail(source, path, "layer: expected a layer name or 0..31");
            }
        } else if (key == "active") {
            if (!v.is_boolean()) ParseFail(source, path, "active: expected true or false");
            node.active = v.get<bool>();
        } else if (key == "transform") {
            if (!v.is_object()) ParseFail(source, path, "transform: expected an object");
            for (auto t = v.begin(); t != v.end(); ++t) {
                if (t.key() == "position") node.position = ParseVec2(t.value(), source, path, "transform.position");
                else if (t.key() == "rotation") {
                    node.rotation = JsonFloat(t.value());
                    if (!node.rotation) ParseFail(source, path, "transform.rotation: expected degrees");
                } else if (t.key() == "scale") {
                    // A single number scales both axes, so 2 becomes (2, 2); anything else must be
                    // a pair.
                    if (std::optional<float> uniform = JsonFloat(t.value())) node.scale = Vec2{*uniform, *uniform};
                    else node.scale = ParseVec2(t.value(), source, path, "transform.scale");
                } else {
                    ParseFail(source, path, "transform: unknown key '" + t.key() + "'");
                }
            }
        } else if (key == "components") {
            if (!v.is_array()) ParseFail(source, path, "components: expected a list");
            for (const Json& c : v) {
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                    ParseFail(source, path, "components: each entry needs a \"type\"");
                const std::string typeName = c["type"].get<std::string>();
                Template::Node::ComponentEntry entry;
                entry.type = TypeRegistry::Find(typeName);
                if (!entry.type) ParseFail(source, path, "unknown component type '" + typeName + "'");
                // An entry on a nested node may address a component that is already there, so
                // Configure decides in that case.
                if (!entry.type->CanCreate() && node.nested.empty())
                    ParseFail(source, path, "component type '" + typeName + "' cannot be created (abstract)");
                for (auto f = c.begin(); f != c.end(); ++f) {
                    if (f.key() == "type" || f.key() == "comment") continue;
                    if (f.key() == "enabled") {
                        if (!f.value().is_boolean()) ParseFail(source, path, typeName + ".enabled: expected true or false");
                        entry.enabled = f.value().get<bool>();
                        continue;
                    }
                    const FieldInfo* field = entry.type->FindField(f.key());
                    if (!field) ParseFail(source, path, typeName + ": unknown field '" + f.key() + "'");
                    // Only the field's name is checked here. The value is decoded in Configure, so
                    // one of the wrong kind is reported when the template is instantiated, not
                    // when it is parsed.
                    entry.fields.emplace_back(field, f.value());
                }
                node.components.push_back(std::move(entry));
            }
        } else if (key == "children") {
            if (!v.is_array()) ParseFail(source, path, "children: expected a list");
            for (const Json& child : v) node.children.push_back(ParseNode(child, source, path, objects));
        } else {
            ParseFail(source, path, "unknown key '" + key + "'");
        }
    }
    return node;
}

// Longest chain of templates inside one another, counting the outermost, whose source BuildRoot
// puts on the stack first.
constexpr size_t kMaxNesting = 16;

// Objects above `object` in the tree being built.
size_t DepthOf(const SceneObject* object) {
    size_t depth = 0;
    for (; object; object = object->Parent()) ++depth;
    return depth;
}

}  // namespace

// Constructor and destructor are defined here because the unique_ptr to Node needs the complete
// type, which the header only declares.
Template::Template() = default;
Template::~Template() = default;

const std::string& Template::RootName() const { return mRoot->name; }

std::shared_ptr<Template> Template::FromJson(const std::string& source, const Json& j, std::string& error) {
    try {
        auto t = std::shared_ptr<Template>(new Template());
        t->mSource = source;
        size_t objects = 0;
        t->mRoot = std::make_unique<Node>(ParseNode(j, source, "", objects));
        return t;
    } catch (const TemplateError& e) {
        error = e.what();
    }
    return nullptr;
}

std::shared_ptr<Template> Template::Parse(const std::string& source, const std::string& text,
                                          std::string& error) {
    JsonLimits limits;
    limits.comments = true;
    std::string why;
    std::optional<Json> j = ParseJson(text, why, limits);
    if (!j) {
        error = source + ": " + why;
        return nullptr;
    }
    return FromJson(source, *j, error);
}

std::shared_ptr<Template> Template::FromFile(const std::filesystem::path& file,
                                             const std::string& resourcePath, std::string& error) {
    std::optional<Json> j = Resources::ReadJson(file, resourcePath, error, /*comments=*/true);
    if (!j) return nullptr;
    return FromJson(resourcePath, *j, error);
}

// Returns the object without giving up ownership, which lies with `parent` or `*detached`. `root`
// is what "/" means to references written in this template; it is null for the template's top
// node, which then serves as the root itself. `detached` may be null only when `parent` is not.
SceneObject* Template::BuildNode(const Node& node, LoadContext& ctx, SceneObject* parent,
                                 SceneObject* root, std::vector<std::string>& stack,
                                 std::unique_ptr<SceneObject>* detached) const {
    SceneObject* object = nullptr;
    bool nested = !node.nested.empty();
    if (nested) {
        ctx.object = parent;
        ctx.root = root;
        ctx.source = mSource;
        ctx.component.clear();
        ctx.field.clear();
        std::string error;
        auto inner = Resources::Load<Template>(node.nested, &error);
        if (!inner) ctx.Fail("nested template '" + node.nested + "': " + error);
        // If A nests B and B nests A, the stack holds A and B when A comes up again, and the build
        // stops instead of recursing without end. Sources are popped after each nested build, so
        // one template may still appear many times side by side.
        if (std::find(stack.begin(), stack.end(), inner->Source()) != stack.end() || stack.size() >= kMaxNesting)
            ctx.Fail("nested template '" + node.nested + "' includes itself");
        stack.push_back(inner->Source());
        // The null root makes "/" inside the nested template mean its own top object. This node
        // creates no object of its own: the nested top object takes its place, and the Configure
        // call below lays this node's settings over it.
        object = inner->BuildNode(*inner->mRoot, ctx, parent, nullptr, stack, detached);
        stack.pop_back();
    } else {
        // Bounds on the tree as built, nested templates included: each one
        // alone may be small, yet nest into a tree too large or too deep.
        if (++ctx.objectsBuilt > kMaxObjects || DepthOf(parent) >= kMaxDepth) {
            // A parent on level 128 is refused another child. Depth is measured in the detached
            // tree, so the levels above the place where it is later attached do not count.
            ctx.object = parent;
            ctx.root = root;
            ctx.source = mSource;
            ctx.component.clear();
            ctx.field.clear();
            ctx.Fail(ctx.objectsBuilt > kMaxObjects ? fmt::format("more than {} objects in one tree", kMaxObjects)
                                                    : fmt::format("objects nested deeper than {}", kMaxDepth));
        }
        auto owned = SceneObject::CreateDetached(node.name);
        object = owned.get();
        // The object joins the owning tree before it is configured, so if a later step throws, the
        // unique_ptr in BuildRoot frees everything built so far.
        owned->mParent = parent;
        if (parent) parent->mChildren.push_back(std::move(owned));
        else *detached = std::move(owned);
    }
    Configure(node, *object, ctx, root ? root : object, nested, stack);
    return object;
}

void Template::Configure(const Node& node, SceneObject& object, LoadContext& ctx, SceneObject* root,
                         bool nested, std::vector<std::string>& stack) const {
    if (node.hasName) object.SetName(node.name);
    if (node.tag) object.SetTag(*node.tag);
    if (node.layer) object.SetLayer(*node.layer);
    if (node.active) object.mActiveSelf = *node.active;
    Transform& t = object.GetTransform();
    if (node.position) t.SetLocalPosition(*node.position);
    if (node.rotation) t.SetLocalRotation(*node.rotation);
    if (node.scale) t.SetLocalScale(*node.scale);

    for (const auto& entry : node.components) {
        // On a nested node the first component of exactly this type is overridden; one of a
        // derived class does not match. Without a match a new component is attached. A plain node
        // skips the search, so two entries of one type attach two components.
        Component* component = nullptr;
        if (nested)  // an override of the nested template's component of this type
            for (size_t i = 0; i < object.mComponents.size() && !component; ++i)
                if (std::type_index(typeid(*object.mComponents[i])) == entry.type->Type())
                    component = object.mComponents[i].get();
        // Deferred references copy this location, so the root set here decides which object a
        // leading "/" finds later.
        ctx.source = mSource;
        ctx.object = &object;
        ctx.root = root;
        ctx.component = entry.type->Name();
        ctx.field.clear();
        if (!component) {
            if (!entry.type->CanCreate()) ctx.Fail("cannot be created (abstract) and is not on the nested template");
            component = object.AttachComponent(entry.type->Create());
        }
        if (entry.enabled) component->mEnabled = *entry.enabled;
        for (const auto& [field, value] : entry.fields) {
            ctx.field = field->name;
            field->read(component, value, ctx);
        }
    }
    for (const Node& child : node.children) BuildNode(child, ctx, &object, root, stack, nullptr);
}

std::unique_ptr<SceneObject> Template::BuildRoot(LoadContext& ctx, std::vector<std::string>& stack) const {
    std::unique_ptr<SceneObject> root;
    stack.push_back(mSource);
    BuildNode(*mRoot, ctx, nullptr, nullptr, stack, &root);
    stack.pop_back();
    // A handle may name an object built after it, so references wait until now. The work writes
    // straight into component fields, so it must run while `root` still owns the tree.
    ctx.RunDeferred();
    return root;
}

SceneObject* Template::Instantiate(SceneObject* parent, std::string* error) const {
    std::unique_ptr<SceneObject> root;
    try {
        LoadContext ctx;
        std::vector<std::string> stack;
        root = BuildRoot(ctx, stack);
    } catch (const TemplateError& e) {
        Log::Error("{}", e.what());
        if (error) *error = e.what();
        return nullptr;
    }
    // Taken before the moves below, which leave `root` empty.
    SceneObject* raw = root.get();
    if (parent) {
        raw->mParent = parent;
        parent->mChildren.push_back(std::move(root));
        raw->SetSceneRecursive(parent->mScene);
        if (raw->IsLive()) raw->RefreshActive(parent->mActiveInHierarchy);
        return raw;
    }
    World* world = World::Current();
    if (!world) {
        Log::Error("{}: no world to instantiate into", mSource);
        if (error) *error = mSource + ": no world to instantiate into";
        return nullptr;
    }
    return world->ActiveScene().AddRoot(std::move(root));
}

namespace {

// A scene named "Level1" is loaded from the resource "Scenes/Level1".
std::shared_ptr<const SceneSource> FindSceneTemplate(const std::string& name) {
    return Resources::Load<Template>("Scenes/" + name);
}

// Scenes are templates; the world learns so when the program starts.
[[maybe_unused]] const bool kScenesAreTemplates = (World::SetSceneFinder(&FindSceneTemplate), true);

}  // namespace

bool Template::InstantiateScene(Scene& scene, std::string* error) const {
    std::unique_ptr<SceneObject> container;
    try {
        // Only the children reach the scene, so components on the top object would be lost with
        // the container. Throwing inside the try gives this the same logging and error text as a
        // failed build.
        if (!mRoot->components.empty() || !mRoot->nested.empty())
            throw TemplateError(mSource + ": a scene's top level holds only its name and children");
        LoadContext ctx;
        std::vector<std::string> stack;
        container = BuildRoot(ctx, stack);
    } catch (const TemplateError& e) {
        Log::Error("{}", e.what());
        if (error) *error = e.what();
        return false;
    }
    // Attach every root before any wakes, so creation hooks see the whole scene.
    std::vector<SceneObject*> roots;
    // The container owns its children and is destroyed on return, so they are moved out first.
    std::vector<std::unique_ptr<SceneObject>> children = std::move(container->mChildren);
    container->mChildren.clear();
    for (std::unique_ptr<SceneObject>& child : children) roots.push_back(scene.AddRoot(std::move(child), false));
    // Gathering finishes for all roots before the first SyncState, so what one component does
    // there cannot change the list.
    std::vector<Component*> changed;
    for (SceneObject* r : roots) r->CollectActiveChanges(true, changed);
    for (Component* c : changed) c->SyncState();
    return true;
}

}  // namespace lg
