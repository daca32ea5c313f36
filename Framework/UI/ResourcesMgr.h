#pragma once
// Loads assets and templates from the resource folder, optionally keeping
// them in its own table. One instance, made on first use.

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"

namespace lg {

class SceneObject;

class ResourcesMgr : public Component {
public:
    static ResourcesMgr* GetInstance();

    /// The asset at `path`, from the table when cached there; none (logged) when missing.
    template <typename T>
    std::shared_ptr<const T> LoadResource(const std::string& path, bool isCatch) {
        if (auto it = ht.find(path); it != ht.end())
            return it->second.type == typeid(T) ? std::static_pointer_cast<const T>(it->second.asset) : nullptr;
        std::string error;
        std::shared_ptr<const T> asset = Resources::Load<T>(path, &error);
        if (!asset) {
            Log::Error("ResourcesMgr: could not load '{}': {}", path, error);
            return nullptr;
        }
        if (isCatch) ht.insert_or_assign(path, Entry{typeid(T), asset});
        return asset;
    }
    /// A new instance of the template at `path`, or null (logged).
    SceneObject* LoadAsset(const std::string& path, bool isCatch);

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<const void> asset;
    };
    std::map<std::string, Entry> ht;
};

}  // namespace lg
