#pragma once
// How template JSON values become field values. Each supported field type
// has a FieldCodec; TypeBuilder::Field picks it by the member's type.
//
//   bool, integers, float, double, std::string      JSON scalars
//   Vec2                                            [x, y]
//   Vec3                                            [x, y, z], or [x, y] with z 0
//   Color                                           "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or [r, g, b(, a)]
//   enumerations (names registered with LG_REGISTER_ENUM)  "Name" or a number
//   LayerMask                                       ["Ground", "Wall"] or a number
//   std::vector<T>                                  [ ... ]
//   Handle<SceneObject>, Handle<SomeComponent>      "path", or {"object": "path", "component": "Type"}
//   TemplateRef                                     "Props/Rock"
//   BoundEvent                                      [{"object": "path", "component": "Type", "call": "Op", "arg": v}]
//   records (LG_REGISTER_RECORD)                    {"field": value, ...}

#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Core/EnumInfo.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Layers.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/Vec3.h"
#include "Engine/Template/BoundEvent.h"
#include "Engine/Template/LoadContext.h"
#include "Engine/Template/TemplateRef.h"

namespace lg {

using Json = nlohmann::json;

/// "a number", "a string", ... for messages.
const char* JsonKind(const Json& j);

/// Records: plain structs registered with LG_REGISTER_RECORD.
void ReadRecord(const Json& j, void* record, std::type_index type, LoadContext& ctx);

/// The general case is a record; the specialisations below cover the rest.
template <typename T, typename Enable = void>
struct FieldCodec {
    static_assert(std::is_class_v<T>, "unsupported field type");
    static void Read(const Json& j, T& out, LoadContext& ctx) { ReadRecord(j, &out, typeid(T), ctx); }
};

template <>
struct FieldCodec<bool> {
    static void Read(const Json& j, bool& out, LoadContext& ctx) {
        if (!j.is_boolean()) ctx.Fail(std::string("expected true or false, got ") + JsonKind(j));
        out = j.get<bool>();
    }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const Json& j, T& out, LoadContext& ctx) {
        if (!j.is_number_integer()) ctx.Fail(std::string("expected a whole number, got ") + JsonKind(j));
        if (j.is_number_unsigned()) {
            auto v = j.get<uint64_t>();
            if (v > uint64_t(std::numeric_limits<T>::max())) ctx.Fail("number out of range");
            out = T(v);
        } else {
            auto v = j.get<int64_t>();
            if (v < int64_t(std::numeric_limits<T>::min()) ||
                (v > 0 && uint64_t(v) > uint64_t(std::numeric_limits<T>::max())))
                ctx.Fail("number out of range");
            out = T(v);
        }
    }
};

/// A number for a float: beyond the float range it is an error, not infinity.
float ReadFloat(const Json& j, LoadContext& ctx);

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(const Json& j, T& out, LoadContext& ctx) {
        if constexpr (std::is_same_v<T, float>) {
            out = ReadFloat(j, ctx);
        } else {
            if (!j.is_number()) ctx.Fail(std::string("expected a number, got ") + JsonKind(j));
            out = j.get<T>();
        }
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const Json& j, std::string& out, LoadContext& ctx) {
        if (!j.is_string()) ctx.Fail(std::string("expected a string, got ") + JsonKind(j));
        out = j.get<std::string>();
    }
};

template <>
struct FieldCodec<Vec2> {
    static void Read(const Json& j, Vec2& out, LoadContext& ctx);
};

template <>
struct FieldCodec<Vec3> {
    static void Read(const Json& j, Vec3& out, LoadContext& ctx);
};

template <>
struct FieldCodec<Color> {
    static void Read(const Json& j, Color& out, LoadContext& ctx);
};

template <>
struct FieldCodec<LayerMask> {
    static void Read(const Json& j, LayerMask& out, LoadContext& ctx);
};

template <>
struct FieldCodec<TemplateRef> {
    static void Read(const Json& j, TemplateRef& out, LoadContext& ctx);
};

template <>
struct FieldCodec<BoundEvent> {
    static void Read(const Json& j, BoundEvent& out, LoadContext& ctx);
};

/// Reads an enumeration value by name or number.
int64_t ReadEnumValue(const Json& j, std::type_index type, LoadContext& ctx);

template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const Json& j, E& out, LoadContext& ctx) { out = E(ReadEnumValue(j, typeid(E), ctx)); }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& out, LoadContext& ctx) {
        if (!j.is_array()) ctx.Fail(std::string("expected a list, got ") + JsonKind(j));
        // Sized first: deferred references point into the elements.
        out.clear();
        out.resize(j.size());
        std::string field = ctx.field;
        for (size_t i = 0; i < j.size(); ++i) {
            ctx.field = field + "[" + std::to_string(i) + "]";
            FieldCodec<T>::Read(j[i], out[i], ctx);
        }
        ctx.field = field;
    }
};

/// Finds the object a reference names, failing with a clear message.
SceneObject& ResolveReference(LoadContext& ctx, const std::string& path);
/// The first component on `object` of the registered type `typeName`.
Component* FindComponentByTypeName(LoadContext& ctx, SceneObject& object, const std::string& typeName);
void ParseReference(const Json& j, LoadContext& ctx, std::string& path, std::string& typeName);

template <typename T>
struct FieldCodec<Handle<T>> {
    static void Read(const Json& j, Handle<T>& out, LoadContext& ctx) {
        out.Reset();
        if (j.is_null()) return;
        std::string path, typeName;
        ParseReference(j, ctx, path, typeName);
        ctx.Defer([&out, path, typeName](LoadContext& here) {
            SceneObject& object = ResolveReference(here, path);
            if constexpr (std::is_same_v<T, SceneObject>) {
                out = &object;
            } else {
                T* found = nullptr;
                if (!typeName.empty())
                    found = dynamic_cast<T*>(FindComponentByTypeName(here, object, typeName));
                else
                    found = object.GetComponent<T>();
                if (!found) {
                    const ComponentType* type = TypeRegistry::Find(typeid(T));
                    here.Fail("'" + path + "' has no component " +
                              (type ? type->Name() : std::string(typeid(T).name())));
                }
                out = found;
            }
        });
    }
};

template <typename T>
template <typename M, typename C>
TypeBuilder<T>& TypeBuilder<T>::Field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    mType.mFields.push_back({std::move(name), [member](void* object, const Json& j, LoadContext& ctx) {
                                 T& self = *static_cast<T*>(static_cast<Component*>(object));
                                 FieldCodec<M>::Read(j, self.*member, ctx);
                             }});
    return *this;
}

template <typename T>
template <typename M>
RecordBuilder<T>& RecordBuilder<T>::Field(std::string name, M T::*member) {
    mType.mFields.push_back({std::move(name), [member](void* object, const Json& j, LoadContext& ctx) {
                                 FieldCodec<M>::Read(j, static_cast<T*>(object)->*member, ctx);
                             }});
    return *this;
}

}  // namespace lg
