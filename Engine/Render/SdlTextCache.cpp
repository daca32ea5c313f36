/*
 * Keeps one texture per distinct text, style and wrap width. Get fills an entry on a miss and
 * stamps it with the frame counter; NextFrame advances that counter and drops entries whose stamp
 * is too old. Colour is not in the key, so texts differing only in colour share an entry.
 */
#include "Engine/Render/SdlTextCache.h"

#include <cmath>

#include "Engine/Text/TextLanguage.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Text/TextRasterizer.h"

namespace lg {
namespace {
constexpr uint64_t kUnusedFrames = 300;
constexpr uint64_t kSweepEvery = 60;
}  // namespace

SdlTextCache::~SdlTextCache() {
    for (auto& [key, e] : mEntries)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

void SdlTextCache::NextFrame() {
    ++mFrame;
    if (mFrame % kSweepEvery != 0) return;
    // A text last used in frame 10 survives the sweep at 300 (290 frames) and goes at 360 (350
    // frames).
    for (auto it = mEntries.begin(); it != mEntries.end();) {
        if (mFrame - it->second.lastUsed > kUnusedFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = mEntries.erase(it);
        } else {
            ++it;
        }
    }
}

const SdlTextCache::Entry& SdlTextCache::Get(const std::string& text, const TextStyle& style, float wrapWidth) {
    // 0 means no wrap width, so a tiny positive width becomes 1; the small addend keeps 99.9995
    // from flooring to 99.
    int wrap = wrapWidth > 0 ? std::max(1, int(std::floor(wrapWidth + 1e-3f))) : 0;
    Key key{text, TextLayouts::PixelSize(style.size), style.bold, TextLanguage::Resolve(style.language), wrap,
            int(HorizontalFactor(style.align) * 2)};
    auto it = mEntries.find(key);
    if (it == mEntries.end()) {
        Entry e;
        std::shared_ptr<const TextLayout> layout = TextLayouts::Get(style, text, float(wrap));
        e.size = layout->size;
        // A text that yields no surface is stored as well, so it is not rasterised again on each
        // call.
        if (SDL_Surface* surface = RasterizeText(*layout, style.align)) {
            e.texture = SDL_CreateTextureFromSurface(mRenderer, surface);
            SDL_FreeSurface(surface);
            if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        }
        it = mEntries.emplace(std::move(key), e).first;
    }
    it->second.lastUsed = mFrame;
    return it->second;
}

}  // namespace lg
