/*
 * Paints the runs of a finished layout into a fresh RGBA surface. Lines are shifted sideways by
 * the alignment's horizontal factor, and runs are rendered in their own face and blended in at a
 * shared baseline. The layout stores faces and a size but no font pointers, so fonts are fetched
 * again here under the library's lock.
 */
#include "Engine/Text/TextRasterizer.h"

#include <cmath>

#include "Engine/Core/Log.h"

namespace lg {

float HorizontalFactor(TextAlign align) {
    switch (align) {
        case TextAlign::UpperLeft: case TextAlign::MiddleLeft: case TextAlign::LowerLeft: return 0.0f;
        case TextAlign::UpperRight: case TextAlign::MiddleRight: case TextAlign::LowerRight: return 1.0f;
        default: return 0.5f;
    }
}

float VerticalFactor(TextAlign align) {
    switch (align) {
        case TextAlign::UpperLeft: case TextAlign::UpperCenter: case TextAlign::UpperRight: return 0.0f;
        case TextAlign::LowerLeft: case TextAlign::LowerCenter: case TextAlign::LowerRight: return 1.0f;
        default: return 0.5f;
    }
}

SDL_Surface* RasterizeText(const TextLayout& layout, TextAlign align) {
    int width = int(std::ceil(layout.size.x)), height = int(std::ceil(layout.size.y));
    if (!layout.ok || width <= 0 || height <= 0) return nullptr;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target) {
        Log::Warn("Text of {} x {} pixels not drawn: {}", width, height, SDL_GetError());
        return nullptr;
    }
    // White with no cover: blending glyphs onto it keeps the colour white and
    // adds up coverage, so edges carry no dark fringe.
    SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 255, 255, 255, 0));

    FontLibrary& library = FontLibrary::Instance();
    auto lock = library.Lock();
    const SDL_Color white{255, 255, 255, 255};
    float hf = HorizontalFactor(align);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        // A 60 pixel line in a 100 pixel layout starts at 0, 20 or 40 for left, centre or right;
        // flooring keeps it on whole pixels.
        float left = std::floor((layout.size.x - line.width) * hf);
        float top = layout.lineHeight * float(i);
        for (const TextRun& run : line.runs) {
            if (run.utf8.empty()) continue;
            // Asked for on each run because a face has one size at a time, and other text may have
            // changed it.
            TTF_Font* font = library.Get(run.face, layout.bold, layout.pixelSize);
            if (!font) continue;
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.utf8.c_str(), white);
            if (!glyphs) continue;  // only spaces, or a run SDL_ttf refuses
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
            // Lines up baselines: with a layout ascent of 30, a font whose ascent is 24 is put 6
            // pixels lower.
            SDL_Rect at{int(left + run.x), int(top + layout.ascent) - TTF_FontAscent(font), glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs, nullptr, target, &at);
            SDL_FreeSurface(glyphs);
        }
    }
    return target;
}

}  // namespace lg
