#pragma once
// The render device over an SDL renderer: the window's, or a software
// renderer drawing into a surface when headless.

#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "Engine/Render/AxisQuad.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/SdlTextCache.h"
#include "Engine/Render/SdlTextureCache.h"

namespace lg {

class SdlRenderDevice : public RenderDevice {
public:
    /// Draws with `renderer`, owned by the caller.
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    /// A software renderer into `surface`; the device owns both.
    static std::unique_ptr<SdlRenderDevice> ForSurface(SDL_Surface* surface);
    ~SdlRenderDevice() override;

    WindowSize OutputSize() const override;
    void Clear(Color color) override;
    void Execute(const DrawList& list) override;
    PixelImage ReadPixels() override;

    SdlTextCache& Texts() { return *mTexts; }

private:
    void DrawTriangles(const DrawCommand& c);
    /// Draws mQuads as rectangle copies of `t`, or fills when there is none.
    void DrawRects(const SdlTextureCache::Texture* t);
    /// A see-through fill on a software renderer, as copies of an opaque
    /// strip of its colour with the fill's alpha: SDL blends a copy of a
    /// surface without an alpha channel several times faster than it
    /// blends a filled rectangle.
    bool BlendFillAsCopies(const SDL_FRect& dst, SDL_Color color);
    void DrawImage(const DrawCommand& c);
    void DrawText(const DrawCommand& c);
    void PushClip(const Rect& r);
    void PopClip();
    void ApplyClip();

    SDL_Renderer* mRenderer;
    SDL_Surface* mOwnedSurface = nullptr;
    bool mOwnsRenderer = false;
    std::unique_ptr<SdlTextureCache> mTextures;
    std::unique_ptr<SdlTextCache> mTexts;
    std::vector<Rect> mClips;  // each already the intersection with the ones below
    std::vector<SDL_Vertex> mVertices;
    std::vector<AxisQuad> mQuads;
    bool mSoftware = false;
    SDL_Texture* mFillStrip = nullptr;  // see BlendFillAsCopies
    int mFillStripWidth = 0;
    Uint32 mFillStripColor = 0;
    bool mClipEmpty = false;
    bool mWarnedUnbalanced = false;
};

}  // namespace lg
