#pragma once
// A field that names an asset by resource path (a sound, a settings file).
// Loading the field loads the asset; a path that does not load is a
// template error.

#include <memory>
#include <string>

#include "Engine/Core/Resources.h"
#include "Engine/Template/FieldCodec.h"

namespace lg {

template <typename T>
struct AssetRef {
    std::string path;
    std::shared_ptr<const T> asset;

    const T* Get() const { return asset.get(); }
    explicit operator bool() const { return asset != nullptr; }
};

template <typename T>
struct FieldCodec<AssetRef<T>> {
    static void Read(const Json& j, AssetRef<T>& out, LoadContext& ctx) {
        out = {};
        if (j.is_null()) return;
        if (!j.is_string()) ctx.Fail(std::string("expected a resource path, got ") + JsonKind(j));
        std::string error;
        out.path = j.get<std::string>();
        out.asset = Resources::Load<T>(out.path, &error);
        if (!out.asset) ctx.Fail(error);
    }
};

}  // namespace lg
