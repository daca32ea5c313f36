#pragma once
// The render device over an SDL renderer: the window's, or a software
// renderer drawing into a surface when headless.

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/RenderBackend/AxisQuad.h"
#include "Engine/RenderBackend/KeptBase.h"
#include "Engine/RenderBackend/RenderDevice.h"
#include "Engine/RenderBackend/SdlTextCache.h"
#include "Engine/RenderBackend/SdlTextureCache.h"
#include "Engine/RenderBackend/SoftwareRaster.h"

namespace lg {

class SdlRenderDevice : public RenderDevice {
public:
    /// Draws with `renderer`, owned by the caller.
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    /// A software renderer into `surface`; the device owns both.
    static std::unique_ptr<SdlRenderDevice> ForSurface(SDL_Surface* surface);
    /// Draws with the window's `renderer`, owned by the caller; when it is
    /// SDL's software renderer into 32-bit pixels, our raster draws into
    /// the window's pixels too.
    static std::unique_ptr<SdlRenderDevice> ForWindow(SDL_Renderer* renderer, SDL_Window* window);
    ~SdlRenderDevice() override;

    WindowSize OutputSize() const override;
    void Clear(Color color) override;
    bool KeepsFrame() const override { return mSoftware; }
    void ClearArea(Color color, const Rect& area) override;
    void DrawAreas(Color color, const std::vector<Rect>& areas, const std::vector<DrawList>& lists) override;
    void Execute(const DrawList& list) override;
    void ExecuteAll(const std::vector<DrawList>& lists) override;
    PixelImage ReadPixels() override;
    bool IdleWork(double seconds) override;
    bool Prepare(const std::vector<DrawList>& lists, const std::vector<DrawList>& drawn) override;
    bool DrewStandIns() const override;
    void ReadyAhead(const std::vector<DrawList>& lists) override;
    std::optional<Rect> TextBounds(const DrawCommand& c) override;
    void Flush() override;

    SdlTextCache& Texts() { return *mTexts; }
    /// Keeps the first frame's SVG rasters in `folder` for the next start
    /// (see RasterDiskCache): a returning player's first picture reads them.
    void KeepFirstFrameRasters(std::filesystem::path folder);

private:
    /// The caches' frame bookkeeping, once a frame.
    void NextFrame();
    void FlushClear();
    /// Whether `c` paints every pixel of an output of size `out` opaquely (outside any clip).
    bool CoversOutput(const DrawCommand& c, WindowSize out);
    bool ImageCoversOutput(const DrawCommand& c, WindowSize out);
    /// The index of the list's last command that covers the whole output:
    /// what comes before it would be painted over. None when there is none.
    std::optional<size_t> LastCover(const DrawList& list);
    /// The last list holding a cover of the whole output, and its LastCover.
    struct FrameCover {
        size_t list = 0;
        std::optional<size_t> index;
    };
    FrameCover FindCover(const std::vector<DrawList>& lists);
    /// ExecuteAll, knowing FindCover.
    void ExecuteCovered(const std::vector<DrawList>& lists, FrameCover cover);
    /// Execute, knowing the list's LastCover, of the commands [begin, end) only.
    void ExecuteFrom(const DrawList& list, std::optional<size_t> cover, size_t begin = 0, size_t end = SIZE_MAX);
    /// The last see-through fill of the whole output at or after `from`
    /// outside any clip: where a frame's pixels may be kept (KeptBase.h).
    std::optional<DrawPosition> LastWholeFill(const std::vector<DrawList>& lists, DrawPosition from);
    /// The serial of the texture each command of `lists` up to `at` draws
    /// with (the same Get its drawing makes; 0 for none); false when one may
    /// change without its command changing (a dynamic texture).
    bool PrefixTextures(const std::vector<DrawList>& lists, DrawPosition at, std::vector<std::vector<uint64_t>>& serials);
    /// Whether the kept pixels may serve a frame whose cover is `cover`.
    bool BaseServes(FrameCover cover) const;
    /// Redraws the kept pixels where `lists` draw otherwise up to their
    /// position (the output there then holds that part alone); false
    /// (nothing done) when they cannot serve. `changes`: the areas redrawn.
    bool RefreshBase(const std::vector<DrawList>& lists, std::vector<Rect>& changes);
    /// The see-through fill of the whole output that comes right after the
    /// kept position (none: none does), and `next`, the index in the kept
    /// position's list to draw on from.
    std::optional<SDL_Color> BaseDim(const std::vector<DrawList>& lists, size_t& next);
    /// Puts the kept pixels of `r` on the output, `dim` blended over them.
    void PutBase(SDL_Rect r, const std::optional<SDL_Color>& dim);
    /// Notes the see-through fill right after the kept position in `lists`
    /// (BaseDim), when only commands without a texture lie between.
    void NoteBaseAdvance(const std::vector<DrawList>& lists);
    /// The fill noted in two frames in a row, blended into the kept pixels
    /// in the idle time: the frames after start from them past it (the win
    /// screen's opening, held while its sprites are made, then copies them
    /// and does not blend).
    void AdvanceBase();
    /// Puts the kept pixels on the output, brought up to date (RefreshBase);
    /// false (nothing done) when they cannot serve. `next` as BaseDim's.
    bool RestoreBase(const std::vector<DrawList>& lists, size_t& next);
    /// The colour of a see-through fill of the whole output (a dim); none for anything else.
    std::optional<SDL_Color> WholeFillColor(const DrawCommand& c, WindowSize out);
    /// Redraws the commands of `lists` up to the kept position in `area` only.
    void DrawBaseArea(const std::vector<DrawList>& lists, const Rect& area);
    /// Keeps the output's pixels as what `lists` draw up to `at`.
    void KeepBase(const std::vector<DrawList>& lists, DrawPosition at);
    void DrawTriangles(const DrawCommand& c);
    /// The on-screen size of a textured command's whole texture (mQuads: its upright quads, when `quads`).
    Vec2 TrianglesTexturePixels(const DrawCommand& c, bool quads) const;
    static Vec2 ImageTexturePixels(const DrawCommand& c);
    /// How the texture caches key the sprite texture `c` draws with (its
    /// path is c.sprite): its on-screen size and whether grey.
    struct SpriteKey {
        Vec2 pixels;
        bool grey = false;
    };
    /// None for a command that draws no sprite (or nothing at all).
    std::optional<SpriteKey> SpriteKeyOf(const DrawCommand& c);
    /// The pixels our raster draws into: the owned surface or the window's.
    SDL_Surface* RasterSurface();
    /// Those pixels to draw into directly, after SDL's queued drawing.
    raster::Target RasterTarget();
    /// Triangles drawn by our own rasteriser straight into the owned surface:
    /// SDL's software renderer blends turned and shaded triangles per pixel
    /// through a slow general path.
    void RasterTriangles(const DrawCommand& c, const SdlTextureCache::Texture* t);
    /// An upright copy of `src` of `t` onto `dst`, mirrored by `flip`, into the owned surface.
    void RasterCopy(const SdlTextureCache::Texture& t, SDL_Rect src, const SDL_FRect& dst, int flip, SDL_Color tint);
    /// Draws mQuads as rectangle copies of `t`, or fills when there is none.
    void DrawRects(const SdlTextureCache::Texture* t);
    /// A see-through fill on a software renderer, as copies of an opaque
    /// strip of its colour with the fill's alpha: SDL blends a copy of a
    /// surface without an alpha channel several times faster than it
    /// blends a filled rectangle.
    bool BlendFillAsCopies(const SDL_FRect& dst, SDL_Color color);
    void DrawImage(const DrawCommand& c);
    void DrawText(const DrawCommand& c);
    /// Where DrawText puts the rendered text `e` of `c`.
    static SDL_FRect TextRect(const DrawCommand& c, const SdlTextCache::Entry& e);
    void PushClip(const Rect& r);
    void PopClip();
    void ApplyClip();

    SDL_Renderer* mRenderer;
    SDL_Surface* mOwnedSurface = nullptr;
    SDL_Window* mWindow = nullptr;  // drawn into by our raster too (ForWindow)
    bool mOwnsRenderer = false;
    std::unique_ptr<SdlTextureCache> mTextures;
    std::unique_ptr<SdlTextCache> mTexts;
    std::vector<Rect> mClips;  // each already the intersection with the ones below
    std::vector<SDL_Vertex> mVertices;
    std::vector<AxisQuad> mQuads;
    bool mSoftware = false;
    bool mRasterInto = false;  // triangles, see-through fills and upright copies go to the raster
    std::vector<raster::Vertex> mRasterVertices;
    SDL_Texture* mFillStrip = nullptr;  // see BlendFillAsCopies
    int mFillStripWidth = 0;
    Uint32 mFillStripColor = 0;
    bool mClipEmpty = false;
    bool mClearPending = false;
    std::optional<Rect> mFrameArea;  // the area a frame started by ClearArea redraws
    bool mPrepared = false;  // this frame's bookkeeping was done by Prepare
    bool mClearArea = false;  // the pending clear fills the frame's clip only
    std::vector<bool> mScanClips;  // LastCover: whether each open clip narrows the output
    SDL_Color mClearColor{};
    bool mWarnedUnbalanced = false;
    /// A whole frame's pixels kept at its last whole-output fill: see ExecuteAll.
    KeptBase mBase;
    bool mBaseUsed = false;  // a frame started from the kept pixels since they were kept
    int mBaseMisses = 0;     // kept copies in a row no frame started from
    int mBaseWait = 0;       // frames to wait before keeping again
    size_t mBaseSize = 0;    // pixels the kept base needs, made in the idle time (0: none)
    std::vector<std::vector<uint64_t>> mBaseTextures;
    /// What NoteBaseAdvance saw: the kept position, the commands after it up
    /// to the fill, whether the frame before saw the same.
    struct BaseAdvance {
        DrawPosition at;
        std::vector<DrawCommand> tail;
        bool seenTwice = false;
    };
    std::optional<BaseAdvance> mAdvance;
    /// Texts queued by ReadyAhead, rendered in the idle time.
    std::vector<DrawCommand> mTextsAhead;
};

}  // namespace lg
