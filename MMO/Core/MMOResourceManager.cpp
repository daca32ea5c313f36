/*
 * Answers a sprite path with itself or with empty text, and remembers either answer, so a missing
 * sprite is warned about once.
 */
#include "MMO/Core/MMOResourceManager.h"

namespace lg {

std::string MMOResourceManager::LoadSprite(std::string_view pPath) {
    // The map's transparent comparison finds a string_view without building a string.
    auto it = mSpriteCache.find(pPath);
    if (it == mSpriteCache.end()) {
        std::string sprite;
        if (Resources::Find(pPath, {".png", ".svg"}))
            sprite = std::string(pPath);
        else
            Log::Warn("Module sprite missing: {}", pPath);
        it = mSpriteCache.emplace(std::string(pPath), std::move(sprite)).first;
    }
    return it->second;
}

}  // namespace lg
