#pragma once
// Textures of rendered texts for one SDL renderer. A text is rendered once
// in white per text, pixel size, boldness, language, wrap width and
// alignment, and tinted when drawn; texts not drawn for a while are dropped,
// but for the most recently drawn within a small budget of bytes, so the
// texts of a screen that comes back (the win screen after every level) are
// not rendered again each time.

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
    /// Texts not drawn for a while stay while all of them weigh at most
    /// `bytes` (0: none stays); see FrameClock.
    void SetKeepBudget(size_t bytes) { mKeepBytes = bytes; }
    /// What an entry's texture weighs.
    static size_t Bytes(const Entry& e);

private:
    // text, pixel size, bold, language, wrap width, horizontal alignment
    using Key = std::tuple<std::string, int, bool, std::string, int, int>;
    static Key KeyOf(const std::string& text, const TextStyle& style, float wrapWidth);
    SDL_Renderer* mRenderer;
    std::map<Key, Entry> mEntries;
    size_t mKeepBytes = 0;
    FrameClock mClock;
};

}  // namespace lg
