#pragma once
// Textures of rendered texts for one SDL renderer. A text is rendered once
// in white per text, pixel size, boldness, language, wrap width and
// alignment, and tinted when drawn; texts not drawn for a while are dropped.

#include <SDL2/SDL.h>

#include <map>
#include <string>
#include <tuple>

#include "Engine/Core/Math.h"
#include "Engine/RenderBackend/FrameClock.h"
#include "Engine/Text/TextStyle.h"

namespace lg {

class SdlTextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // null: nothing to draw (empty text, no fonts)
        Vec2 size;
        uint64_t lastUsed = 0;
    };

    explicit SdlTextCache(SDL_Renderer* renderer) : mRenderer(renderer) {}
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    /// The texture for `text` in `style` wrapped at `wrapWidth` (0: no wrap).
    const Entry& Get(const std::string& text, const TextStyle& style, float wrapWidth);
    /// Whether Get would give a text rendered already.
    bool Has(const std::string& text, const TextStyle& style, float wrapWidth) const;
    /// Frame bookkeeping: drops texts unused for many frames.
    void NextFrame();
    size_t Size() const { return mEntries.size(); }

private:
    // text, pixel size, bold, language, wrap width, horizontal alignment
    using Key = std::tuple<std::string, int, bool, std::string, int, int>;
    static Key KeyOf(const std::string& text, const TextStyle& style, float wrapWidth);
    SDL_Renderer* mRenderer;
    std::map<Key, Entry> mEntries;
    FrameClock mClock;
};

}  // namespace lg
