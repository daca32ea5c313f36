/*
 * Reads JSON values into typed template fields and reports what does not fit through ctx.Fail. The
 * readers count on Fail not returning: many use the value right after the check, and some end in
 * that call without a return. ReadRecord hands each key of an object to that field's own reader
 * and keeps ctx.field at the key being read. Bound calls are checked for shape at once, but their
 * objects, components and arguments are looked up in a step given to ctx.Defer, through the same
 * reference helpers that serve object arguments.
 */
#include "Engine/Template/FieldCodec.h"

#include "Engine/Core/Resources.h"
#include "Engine/Json/JsonRead.h"
#include "Engine/Template/Template.h"

namespace lg {

// Each text brings its own article, because callers put it straight after "got ".
const char* JsonKind(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "a whole number";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        default: return "something else";
    }
}

float ReadFloat(const Json& j, LoadContext& ctx) {
    if (!j.is_number()) ctx.Fail(std::string("expected a number, got ") + JsonKind(j));
    // The kind was checked above, so an empty result here is reported as a matter of range, with
    // the number itself in the message.
    std::optional<float> v = JsonFloat(j);
    if (!v) ctx.Fail("number out of range: " + JsonPreview(j));
    return *v;
}

void FieldCodec<Vec2>::Read(const Json& j, Vec2& out, LoadContext& ctx) {
    // The size test must come before j[0] and j[1]: indexing a const list past its end is
    // undefined.
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        ctx.Fail(std::string("expected [x, y], got ") + JsonKind(j));
    out = {ReadFloat(j[0], ctx), ReadFloat(j[1], ctx)};
}

// A missing z becomes 0, so [3, 4] reads as (3, 4, 0).
void FieldCodec<Vec3>::Read(const Json& j, Vec3& out, LoadContext& ctx) {
    bool ok = j.is_array() && (j.size() == 2 || j.size() == 3);
    // ok guards the loop, so j[i] is reached only when j is a list of two or three.
    for (size_t i = 0; ok && i < j.size(); ++i) ok = j[i].is_number();
    if (!ok) ctx.Fail(std::string("expected [x, y] or [x, y, z], got ") + JsonKind(j));
    out = {ReadFloat(j[0], ctx), ReadFloat(j[1], ctx), j.size() == 3 ? ReadFloat(j[2], ctx) : 0.0f};
}

namespace {
// The value of a hex digit in either case, or -1 for any other character.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// Takes hex text or a list of three or four numbers. Colours without an alpha part come out opaque
// in both forms.
void FieldCodec<Color>::Read(const Json& j, Color& out, LoadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if ((s.size() == 4 || s.size() == 5 || s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // "#RGB" and "#RGBA" are short for "#RRGGBB" and "#RRGGBBAA".
            bool shortForm = s.size() <= 5;
            uint32_t v = 0;
            bool ok = true;
            for (size_t i = 1; i < s.size(); ++i) {
                int d = HexDigit(s[i]);
                ok = ok && d >= 0;
                // A bad character counts as 0 only to keep the shifts going; ok is already false,
                // so v is not used.
                uint32_t digit = uint32_t(d < 0 ? 0 : d);
                // A short digit is doubled into a full byte: "#F80" gives v = 0xFF, then 0xFF88,
                // then 0xFF8800, the same as "#FF8800".
                v = shortForm ? (v << 8) | (digit << 4) | digit : (v << 4) | digit;
            }
            if (ok) {
                bool opaque = s.size() == 4 || s.size() == 7;
                // Without alpha digits v fills only the low 24 bits, so it moves up a byte to make
                // room for full alpha: 0xFF8800 becomes 0xFF8800FF.
                out = Color::FromRgba(opaque ? (v << 8) | 0xFF : v);
                return;
            }
        }
        // Reached by a wrong length or a missing '#' as well as by a bad digit.
        ctx.Fail("expected a colour \"#RRGGBB\", \"#RRGGBBAA\", \"#RGB\" or \"#RGBA\", got \"" + s + "\"");
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // The fourth 1 stays in place when the list has only three numbers.
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) ctx.Fail("colour components must be numbers from 0 to 1");
            c[i] = ReadFloat(j[i], ctx);
        }
        out = {c[0], c[1], c[2], c[3]};
        return;
    }
    ctx.Fail(std::string("expected a colour, got ") + JsonKind(j));
}

// A whole number from 0 up is taken as the bits themselves; a list is taken as layer names. A
// negative number fails the first test and ends in the error about a list.
void FieldCodec<LayerMask>::Read(const Json& j, LayerMask& out, LoadContext& ctx) {
    if (j.is_number_unsigned() || (j.is_number_integer() && j.get<int64_t>() >= 0)) {
        out.bits = uint32_t(j.get<uint64_t>());
        return;
    }
    if (!j.is_array()) ctx.Fail(std::string("expected a list of layer names, got ") + JsonKind(j));
    out.bits = 0;
    for (const Json& name : j) {
        if (!name.is_string()) ctx.Fail("layer names must be strings");
        int layer = Layers::NameToLayer(name.get<std::string>());
        if (layer < 0) ctx.Fail("unknown layer '" + name.get<std::string>() + "'");
        // Layers 0 and 3 give 1 | 8 = 9. A name given twice changes nothing, and an empty list
        // leaves the mask 0.
        out.bits |= 1u << layer;
    }
}

// null is the way to say "no template" and gives an empty reference. A path that yields an empty
// reference is an error instead, so the two cannot be confused.
void FieldCodec<TemplateRef>::Read(const Json& j, TemplateRef& out, LoadContext& ctx) {
    if (j.is_null()) {
        out = TemplateRef();
        return;
    }
    if (!j.is_string()) ctx.Fail(std::string("expected a template path, got ") + JsonKind(j));
    out = TemplateRef(j.get<std::string>());
    if (!out) ctx.Fail("template '" + j.get<std::string>() + "' could not be loaded");
}

// Takes a number or a name. Without a registered table a number passes unchecked, while a name
// cannot be looked up and fails.
int64_t ReadEnumValue(const Json& j, std::type_index type, LoadContext& ctx) {
    const EnumTable* table = EnumInfo::Find(type);
    if (j.is_number_integer()) {
        int64_t v = j.get<int64_t>();
        if (table && !table->NameOf(v)) ctx.Fail("value " + std::to_string(v) + " is not one of " + table->List());
        return v;
    }
    if (j.is_string() && table) {
        if (auto v = table->ValueOf(j.get<std::string>())) return *v;
        ctx.Fail("unknown value '" + j.get<std::string>() + "' (expected one of " + table->List() + ")");
    }
    ctx.Fail(std::string("expected an enumeration value, got ") + JsonKind(j));
}

// Fills only the members whose keys appear in j; the others keep the values the record came with.
// A key that names no field is an error, so a misspelt one does not pass unnoticed.
void ReadRecord(const Json& j, void* record, std::type_index type, LoadContext& ctx) {
    const RecordType* rt = TypeRegistry::FindRecord(type);
    if (!rt) ctx.Fail(std::string("field type ") + type.name() + " is not registered");
    if (!j.is_object()) ctx.Fail(std::string("expected an object, got ") + JsonKind(j));
    // Each key's path is built from this copy. With "Door" in it, the keys speed and width give
    // "Door.speed" and "Door.width", not "Door.speed.width", even after a nested record has
    // changed ctx.field.
    std::string field = ctx.field;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const FieldInfo* f = rt->FindField(it.key());
        // Set before the test for an unknown key, so that ctx.field already names the key when
        // Fail is called.
        ctx.field = field + "." + it.key();
        if (!f) ctx.Fail(rt->Name() + " has no field '" + it.key() + "'");
        f->read(record, it.value(), ctx);
    }
    ctx.field = field;
}

// Accepts "Door" or {"object": "Door", "component": "Prop"}. typeName is written only when a
// component is named, so callers pass it in empty and read empty as "not named".
void ParseReference(const Json& j, LoadContext& ctx, std::string& path, std::string& typeName) {
    if (j.is_string()) {
        path = j.get<std::string>();
        return;
    }
    if (j.is_object() && j.contains("object") && j["object"].is_string()) {
        path = j["object"].get<std::string>();
        if (j.contains("component")) {
            if (!j["component"].is_string()) ctx.Fail("\"component\" must be a type name");
            typeName = j["component"].get<std::string>();
        }
        // Without this pass a misspelt "component" would be dropped silently and the reference
        // would mean something else.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "object" && it.key() != "component") ctx.Fail("unknown key '" + it.key() + "' in a reference");
        return;
    }
    ctx.Fail(std::string("expected a path or {\"object\": path}, got ") + JsonKind(j));
}

// Callers get a reference and need no null check: a path that names nothing ends in Fail.
SceneObject& ResolveReference(LoadContext& ctx, const std::string& path) {
    SceneObject* object = ctx.Resolve(path);
    if (!object) ctx.Fail("reference '" + path + "' names no object");
    return *object;
}

// Returns the first match in the object's component order, and never null; later matches cannot be
// reached by type name.
Component* FindComponentByTypeName(LoadContext& ctx, SceneObject& object, const std::string& typeName) {
    const ComponentType* type = TypeRegistry::Find(typeName);
    if (!type) ctx.Fail("unknown component type '" + typeName + "'");
    for (size_t i = 0; i < object.ComponentCount(); ++i)
        if (type->IsInstance(*object.ComponentAt(i))) return object.ComponentAt(i);
    // Built step by step: g++ 12 warns falsely (-Wrestrict) on "'" + Path().
    std::string message = "'";
    message += object.Path();
    message += "' has no component ";
    message += typeName;
    ctx.Fail(message);
}

namespace {

// The words that follow "takes" in an error. A class that is not registered is shown by its raw
// type name.
std::string ParamDescription(const ParamInfo& param) {
    if (param.kind != ArgKind::Object || !param.type) return ArgKindName(param.kind);
    const ComponentType* type = TypeRegistry::Find(*param.type);
    return std::string("a path to an object with ") + (type ? type->Name() : param.type->name());
}

// An Object argument: the first component of the parameter's type (or of the
// named type, which must be one) on the object the path names, or the object
// itself for an operation taking a SceneObject*.
OpArg ReadObjectArg(const Json& j, const ParamInfo& param, LoadContext& ctx) {
    std::string path, typeName;
    ParseReference(j, ctx, path, typeName);
    SceneObject& object = ResolveReference(ctx, path);
    // Without a parameter type the result is a handle to the object, which BoundEvent::Invoke
    // tests before it makes the call.
    if (!param.type) return Handle<SceneObject>(&object);  // the operation takes the object itself
    const ComponentType* wanted = TypeRegistry::Find(*param.type);
    if (!wanted) ctx.Fail(std::string("parameter type ") + param.type->name() + " is not registered");
    Component* found = nullptr;
    if (!typeName.empty()) {
        found = FindComponentByTypeName(ctx, object, typeName);
        // Naming a component chooses among those on the object but does not lift the parameter's
        // own type rule.
        if (!wanted->IsInstance(*found)) ctx.Fail(typeName + " is not a " + wanted->Name());
    } else {
        for (size_t i = 0; i < object.ComponentCount() && !found; ++i)
            if (wanted->IsInstance(*object.ComponentAt(i))) found = object.ComponentAt(i);
        if (!found) ctx.Fail("'" + path + "' has no component " + wanted->Name());
    }
    return Handle<Component>(found);
}

// Reads one argument as the kind the parameter asks for. The result must hold exactly that type,
// since CallObjectOperation, for one, takes a bool out of it with std::get.
OpArg ReadParam(const Json& j, const ParamInfo& param, LoadContext& ctx, const std::string& call) {
    auto fail = [&] { ctx.Fail("'" + call + "' takes " + ParamDescription(param)); };
    switch (param.kind) {
        case ArgKind::Bool:
            if (!j.is_boolean()) fail();
            return j.get<bool>();
        case ArgKind::Int:
            // A type on an Int parameter marks an enumeration, which may be given by name or by
            // number.
            if (param.type && (j.is_string() || j.is_number_integer())) return int(ReadEnumValue(j, *param.type, ctx));
            // A number written as 2.0 is refused here, while the Float case below takes a plain 2
            // as well.
            if (!j.is_number_integer()) fail();
            if (std::optional<int> v = JsonInt(j)) return *v;
            ctx.Fail("'" + call + "': number out of range: " + JsonPreview(j));
        case ArgKind::Float:
            if (!j.is_number()) fail();
            return ReadFloat(j, ctx);
        case ArgKind::String:
            if (!j.is_string()) fail();
            return j.get<std::string>();
        case ArgKind::Object:
            if (!j.is_string() && !j.is_object()) fail();
            return ReadObjectArg(j, param, ctx);
        // ReadArg deals with both kinds before it comes here, so they fit no single parameter and
        // go on to the error below.
        case ArgKind::None:
        case ArgKind::List: break;
    }
    ctx.Fail("'" + call + "' takes " + ParamDescription(param));
}

// j is null when the call has no "arg" key. A JSON null is a given argument, so "arg": null is
// refused for an operation that takes none.
OpArg ReadArg(const Json* j, const OperationInfo& op, LoadContext& ctx, const std::string& call) {
    if (op.argKind == ArgKind::None) {
        if (j) ctx.Fail("'" + call + "' takes no argument");
        return {};
    }
    if (op.argKind != ArgKind::List) {
        // An operation that lists no parameters is described by its argument kind alone, with no
        // class or enumeration to check against.
        ParamInfo param = op.params.empty() ? ParamInfo{op.argKind, std::nullopt} : op.params[0];
        if (!j) ctx.Fail("'" + call + "' takes " + ParamDescription(param));
        return ReadParam(*j, param, ctx, call);
    }
    // The count must match exactly: with two parameters, [1] and [1, 2, 3] both fail. This also
    // keeps (*j)[i] below within the list.
    if (!j || !j->is_array() || j->size() != op.params.size())
        ctx.Fail("'" + call + "' takes a list of " + std::to_string(op.params.size()) + " arguments");
    auto list = std::make_shared<OpArgList>();
    for (size_t i = 0; i < op.params.size(); ++i) list->items.push_back(ReadParam((*j)[i], op.params[i], ctx, call));
    // The list is shared and const, so the copy of the calls that Invoke makes does not copy the
    // arguments too.
    return std::shared_ptr<const OpArgList>(std::move(list));
}

}  // namespace

// Leaves out empty at first; the calls are added when the deferred steps run. Old calls are
// cleared, so reading again replaces them.
void FieldCodec<BoundEvent>::Read(const Json& j, BoundEvent& out, LoadContext& ctx) {
    out.Clear();
    if (!j.is_array()) ctx.Fail(std::string("expected a list of calls, got ") + JsonKind(j));
    for (const Json& c : j) {
        if (!c.is_object()) ctx.Fail("each call is {\"object\", \"component\", \"call\", \"arg\"}");
        for (auto it = c.begin(); it != c.end(); ++it)
            if (it.key() != "object" && it.key() != "component" && it.key() != "call" && it.key() != "arg")
                ctx.Fail("unknown key '" + it.key() + "' in a bound call");
        if (!c.contains("call") || !c["call"].is_string()) ctx.Fail("a bound call needs \"call\"");
        if (!c.contains("component") || !c["component"].is_string()) ctx.Fail("a bound call needs \"component\"");
        // A call without "object" uses the path ".".
        std::string path = c.value("object", std::string("."));
        std::string typeName = c["component"].get<std::string>();
        std::string call = c["call"].get<std::string>();
        // Being optional keeps a missing "arg" apart from one that is null.
        std::optional<Json> arg;
        if (c.contains("arg")) arg = c["arg"];
        // The texts and the argument are captured by copy, as the loop's locals are gone when this
        // runs. out is captured by reference, so the event must stay at the same address until
        // then.
        ctx.Defer([&out, path, typeName, call, arg](LoadContext& here) {
            SceneObject& object = ResolveReference(here, path);
            BoundEvent::Call bound;
            bound.description = path + "/" + typeName + "." + call;
            // This name stands for the object itself. Only the object handle is set, which sends
            // Invoke to CallObjectOperation; these operations carry no function to call.
            if (typeName == "SceneObject") {
                bound.operation = BoundEvent::FindObjectOperation(call);
                if (!bound.operation) here.Fail("SceneObject has no operation '" + call + "'");
                bound.object = &object;
            } else {
                Component* target = FindComponentByTypeName(here, object, typeName);
                // Looks up the type of the component found, not the type named, so the operation
                // is sought on what the target really is.
                const ComponentType* type = TypeRegistry::Find(typeid(*target));
                bound.operation = type ? type->FindOperation(call) : nullptr;
                if (!bound.operation) here.Fail(typeName + " has no operation '" + call + "'");
                bound.component = target;
            }
            // Needs the operation found above, whose parameters decide how the argument is read.
            bound.arg = ReadArg(arg ? &*arg : nullptr, *bound.operation, here, call);
            out.Add(std::move(bound));
        });
    }
}

}  // namespace lg
