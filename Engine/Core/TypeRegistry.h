#pragma once
// Component and record types known by name, with their fields and their
// callable operations. Templates create components and set fields through
// it; bound calls and delayed calls find operations through it.
//
//   LG_REGISTER_COMPONENT(Wind) {
//       t.Field("force", &Wind::mForce);
//       t.Field("targetTag", &Wind::mTargetTag);
//       t.Call("Open", &Wind::Open);
//   }
//
// A derived component inherits the fields and operations of a registered
// base named with t.Base<BaseType>().

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace lg {

class LoadContext;
class SceneObject;

/// The argument of a bound or delayed call. `Object` is a component found
/// through a path when the template loads (the operation takes a pointer to
/// it; null once that component is gone), or for an operation taking a
/// `SceneObject*` the object itself (the call is skipped once it is gone); `List` holds the arguments of an
/// operation that takes two.
enum class ArgKind { None, Bool, Int, Float, String, Object, List };
struct OpArgList;
using OpArg = std::variant<std::monostate, bool, int, float, std::string, Handle<Component>,
                           std::shared_ptr<const OpArgList>, Handle<SceneObject>>;
struct OpArgList {
    std::vector<OpArg> items;
};
const char* ArgKindName(ArgKind kind);

/// One parameter of an operation; `type` is the component type an Object
/// takes, or the enumeration an Int stands for (written by name or number).
struct ParamInfo {
    ArgKind kind = ArgKind::None;
    std::optional<std::type_index> type;
};

struct OperationInfo {
    std::string name;
    ArgKind argKind = ArgKind::None;  // of the one parameter; List for two
    std::function<void(Component&, const OpArg&)> call;
    std::vector<ParamInfo> params;  // in order; empty without parameters
};

/// Reads one field from JSON into an object (a component or a record).
using FieldReader = std::function<void(void* object, const nlohmann::json& value, LoadContext& ctx)>;

struct FieldInfo {
    std::string name;
    FieldReader read;
};

class ComponentType {
public:
    ComponentType(std::string name, std::type_index type) : mName(std::move(name)), mType(type) {}

    const std::string& Name() const { return mName; }
    std::type_index Type() const { return mType; }
    bool CanCreate() const { return bool(mFactory); }
    std::unique_ptr<Component> Create() const { return mFactory ? mFactory() : nullptr; }
    const ComponentType* Base() const;
    /// Own fields first, then those of the base chain.
    const FieldInfo* FindField(std::string_view name) const;
    const OperationInfo* FindOperation(std::string_view name) const;
    /// True when `c` is of this type or derived from it.
    bool IsInstance(const Component& c) const;

    std::function<std::unique_ptr<Component>()> mFactory;
    std::function<bool(const Component&)> mIsInstance;
    std::optional<std::type_index> mBase;
    std::vector<FieldInfo> mFields;
    std::vector<OperationInfo> mOperations;

private:
    std::string mName;
    std::type_index mType;
};

class RecordType {
public:
    RecordType(std::string name, std::type_index type) : mName(std::move(name)), mType(type) {}
    const std::string& Name() const { return mName; }
    const FieldInfo* FindField(std::string_view name) const;
    std::vector<FieldInfo> mFields;

private:
    std::string mName;
    std::type_index mType;
};

class TypeRegistry {
public:
    static ComponentType& AddComponent(std::string name, std::type_index type);
    static RecordType& AddRecord(std::string name, std::type_index type);
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(std::type_index type);
    static const RecordType* FindRecord(std::type_index type);
    static std::vector<std::string> ComponentNames();
};

namespace detail {

template <typename A>
constexpr bool IsComponentPointer() {
    using D = std::decay_t<A>;
    if constexpr (std::is_pointer_v<D>)
        return std::is_base_of_v<Component, std::remove_cv_t<std::remove_pointer_t<D>>>;
    else
        return false;
}

template <typename A>
constexpr ArgKind ArgKindOf() {
    using D = std::decay_t<A>;
    if constexpr (IsComponentPointer<A>()) return ArgKind::Object;
    else if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>) return ArgKind::Float;
    else if constexpr (std::is_same_v<D, SceneObject*>) return ArgKind::Object;
    else {
static_assert(std::is_same_v<D, std::string>,
                      "operations take bool, int, float, string, SceneObject* or a component pointer");
        return ArgKind::String;
    }
}

template <typename A>
ParamInfo ParamOf() {
    ParamInfo p{ArgKindOf<A>(), std::nullopt};
    if constexpr (IsComponentPointer<A>())
        p.type = std::type_index(typeid(std::remove_cv_t<std::remove_pointer_t<std::decay_t<A>>>));
    else if constexpr (std::is_enum_v<std::decay_t<A>>)
        p.type = std::type_index(typeid(std::decay_t<A>));
    return p;
}

template <typename A>
std::decay_t<A> ArgValue(const OpArg& arg) {
    using D = std::decay_t<A>;
    if constexpr (IsComponentPointer<A>()) return dynamic_cast<D>(std::get<Handle<Component>>(arg).Get());
    else if constexpr (std::is_same_v<D, bool>) return std::get<bool>(arg);
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return D(std::get<int>(arg));
    else if constexpr (std::is_floating_point_v<D>) return D(std::get<float>(arg));
    else if constexpr (std::is_same_v<D, SceneObject*>) return std::get<Handle<SceneObject>>(arg).Get();
    else return std::get<std::string>(arg);
}

}  // namespace detail

/// Declares fields and operations of a registered type. Field readers come
/// from FieldCodec.h, included by the registration macros' users.
template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : mType(type) {}

    template <typename B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        mType.mBase = std::type_index(typeid(B));
        return *this;
    }
    template <typename M, typename C>
    TypeBuilder& Field(std::string name, M C::*member);

    template <typename C>
    TypeBuilder& Call(std::string name, void (C::*fn)()) {
        mType.mOperations.push_back({std::move(name), ArgKind::None,
                                     [fn](Component& c, const OpArg&) { (static_cast<T&>(c).*fn)(); }, {}});
        return *this;
    }
    /// An operation with a result: bound calls drop it.
    template <typename C, typename R>
        requires(!std::is_void_v<R>)
    TypeBuilder& Call(std::string name, R (C::*fn)()) {
        mType.mOperations.push_back({std::move(name), ArgKind::None,
                                     [fn](Component& c, const OpArg&) { (void)(static_cast<T&>(c).*fn)(); }, {}});
        return *this;
    }
    template <typename C, typename A>
    TypeBuilder& Call(std::string name, void (C::*fn)(A)) {
        mType.mOperations.push_back(
            {std::move(name), detail::ArgKindOf<A>(),
             [fn](Component& c, const OpArg& arg) { (static_cast<T&>(c).*fn)(detail::ArgValue<A>(arg)); },
             {detail::ParamOf<A>()}});
        return *this;
    }
    /// Two parameters, written in a template as "arg": [first, second].
    template <typename C, typename A, typename B>
    TypeBuilder& Call(std::string name, void (C::*fn)(A, B)) {
        mType.mOperations.push_back(
            {std::move(name), ArgKind::List,
             [fn](Component& c, const OpArg& arg) {
                 const auto& items = std::get<std::shared_ptr<const OpArgList>>(arg)->items;
                 (static_cast<T&>(c).*fn)(detail::ArgValue<A>(items[0]), detail::ArgValue<B>(items[1]));
             },
             {detail::ParamOf<A>(), detail::ParamOf<B>()}});
        return *this;
    }

private:
    ComponentType& mType;
};

template <typename T>
class RecordBuilder {
public:
    explicit RecordBuilder(RecordType& type) : mType(type) {}
    template <typename M>
    RecordBuilder& Field(std::string name, M T::*member);

private:
    RecordType& mType;
};

template <typename T>
struct ComponentRegistrar {
    ComponentRegistrar(const char* name, void (*define)(TypeBuilder<T>&)) {
        ComponentType& type = TypeRegistry::AddComponent(name, typeid(T));
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            type.mFactory = [] { return std::unique_ptr<Component>(Component::Make<T>()); };
        type.mIsInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        TypeBuilder<T> builder(type);
        define(builder);
    }
};

template <typename T>
struct RecordRegistrar {
    RecordRegistrar(const char* name, void (*define)(RecordBuilder<T>&)) {
        RecordBuilder<T> builder(TypeRegistry::AddRecord(name, typeid(T)));
        define(builder);
    }
};

}  // namespace lg

#define LG_REGISTER_COMPONENT(Type)                                                      \
    static void lgDefine_##Type(::lg::TypeBuilder<Type>& t);                             \
    static const ::lg::ComponentRegistrar<Type> lgRegistrar_##Type(#Type, &lgDefine_##Type); \
    static void lgDefine_##Type([[maybe_unused]] ::lg::TypeBuilder<Type>& t)

#define LG_REGISTER_RECORD(Type)                                                      \
    static void lgDefineRecord_##Type(::lg::RecordBuilder<Type>& r);                  \
    static const ::lg::RecordRegistrar<Type> lgRecordRegistrar_##Type(#Type,          \
                                                                      &lgDefineRecord_##Type); \
    static void lgDefineRecord_##Type([[maybe_unused]] ::lg::RecordBuilder<Type>& r)
