#pragma once
// The module's cached resource loader. Whatever a path gave the first time,
// an asset or nothing, is kept for the process: a missing asset is not looked
// up again, and loaded ones are never unloaded.
//
//   std::shared_ptr<const JsonAsset> a = MMOResourceManager::Instance()->LoadRes<JsonAsset>("MMO/x");
//   std::string sprite = MMOResourceManager::Instance()->LoadSprite("MMO/Sprites/TaskIcons/Daily");

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "Engine/Core/Resources.h"
#include "MMO/Core/MMOMonoSingleton.h"

namespace lg {

class MMOResourceManager : public MMOMonoSingleton<MMOResourceManager> {
public:
    static constexpr const char* kTypeName = "MMOResourceManager";

    /// The asset of type T (a resource asset type: JsonAsset, TextAsset, ...)
    /// at `pPath`, or null when there is none.
    template <typename T>
    std::shared_ptr<const T> LoadRes(std::string_view pPath) {
        Key key{typeid(T), std::string(pPath)};
        auto it = mResCache.find(key);
        if (it == mResCache.end()) {
            std::string error;
            std::shared_ptr<const void> asset = Resources::Load<T>(pPath, &error);
            if (!asset) Log::Warn("Module resource missing: {}", error);
            it = mResCache.emplace(std::move(key), std::move(asset)).first;
        }
        return std::static_pointer_cast<const T>(it->second);
    }

    /// The sprite path to draw for `pPath` (a PNG or SVG file, extension
    /// optional), or the empty text when there is no such sprite.
    std::string LoadSprite(std::string_view pPath);

    /// How many paths have been looked up (each once).
    size_t CachedCount() const { return mResCache.size() + mSpriteCache.size(); }

private:
    using Key = std::pair<std::type_index, std::string>;
    std::map<Key, std::shared_ptr<const void>> mResCache;
    std::map<std::string, std::string, std::less<>> mSpriteCache;
};

}  // namespace lg
