/*
 * Renders texts into SDL textures on first request and serves them from a map afterwards. Get and
 * Has build their keys through KeyOf, so they agree on what counts as the same text; NextFrame
 * evicts by the lastUsed stamp Get renews.
 */
#include "Engine/RenderBackend/SdlTextCache.h"

#include <cmath>

#include "Engine/Text/TextLanguage.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Text/TextRasterizer.h"

namespace lg {
// Must run while the renderer still exists, since SDL_DestroyRenderer frees its textures itself.
SdlTextCache::~SdlTextCache() {
    for (auto& [key, e] : mEntries)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

void SdlTextCache::NextFrame() {
    if (!mClock.Tick()) return;
    mClock.DropStale(mEntries, mKeepBytes, Bytes, [](Entry& e) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    });
}

size_t SdlTextCache::Bytes(const Entry& e) {
    // Entries without a texture weigh nothing; a 10.2 by 5 text counts as 11 * 5 * 4 = 220 bytes.
    if (!e.texture) return 0;
    return size_t(std::ceil(e.size.x)) * size_t(std::ceil(e.size.y)) * 4;
}

SdlTextCache::Key SdlTextCache::KeyOf(const std::string& text, const TextStyle& style, float wrapWidth) {
    // The small addend keeps 199.9995 at 200 despite float error; a width of 0.4 becomes 1, as 0
    // means no wrap.
    const int wrap = wrapWidth > 0 ? std::max(1, int(std::floor(wrapWidth + 1e-3f))) : 0;
    return {text, TextLayouts::PixelSize(style.size), style.bold, TextLanguage::Resolve(style.language), wrap,
            int(HorizontalFactor(style.align) * 2)};
}

bool SdlTextCache::Has(const std::string& text, const TextStyle& style, float wrapWidth) const {
    return mEntries.count(KeyOf(text, style, wrapWidth)) != 0;
}

const SdlTextCache::Entry& SdlTextCache::Get(const std::string& text, const TextStyle& style, float wrapWidth) {
    Key key = KeyOf(text, style, wrapWidth);
    const int wrap = std::get<4>(key);
    auto it = mEntries.find(key);
    if (it == mEntries.end()) {
        Entry e;
        std::shared_ptr<const TextLayout> layout = TextLayouts::Get(style, text, float(wrap));
        e.size = layout->size;
        if (SDL_Surface* surface = RasterizeText(*layout, style.align)) {
            e.texture = SDL_CreateTextureFromSurface(mRenderer, surface);
            SDL_FreeSurface(surface);
            if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        }
        // Stored even without a texture, so an empty or failed text is not rendered again on each
        // call.
        it = mEntries.emplace(std::move(key), e).first;
    }
    it->second.lastUsed = mClock.Now();
    return it->second;
}

}  // namespace lg
