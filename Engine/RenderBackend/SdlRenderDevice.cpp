#include "Engine/RenderBackend/SdlRenderDevice.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/RenderBackend/AxisQuad.h"
#include "Engine/RenderBackend/DynamicTexture.h"
#include "Engine/RenderBackend/FrameDamage.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Text/TextRasterizer.h"

namespace lg {
namespace {

/// Textures kept between the showings of screens, in outputs' worth of pixels.
constexpr float kKeptOutputs = 2;
/// Texts likewise: a text is rendered again in the frame that shows it (0.3
/// to 0.5 ms for a title), while a sprite waits for idle time.
constexpr float kKeptTextOutputs = 0.5f;

/// Whether a text command puts any glyph on the output.
bool ShowsText(const DrawCommand& c) { return !c.text.empty() && c.color.a > 0; }
/// The width a text command's text wraps at (0: one line).
float WrapWidth(const DrawCommand& c) { return c.style.wrap ? c.rect.width : 0; }

Uint8 Channel(float v) { return Uint8(std::lround(math::Clamp01(v) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
/// A coordinate a rounding error away from a whole pixel, on it. SDL draws an
/// axis-aligned textured quad as a copy to a whole-pixel rectangle, truncating
/// its corners, so 279.99998 would leave the column under a shared tile edge empty.
float SnapToPixel(float v) {
    const float whole = std::round(v);
    return std::fabs(v - whole) < 1e-3f ? whole : v;
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Contains(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Tint(SDL_Texture* t, Color c) {
    SDL_Color s = ToSdl(c);
    SDL_SetTextureColorMod(t, s.r, s.g, s.b);
    SDL_SetTextureAlphaMod(t, s.a);
}

/// Tints a sprite and chooses its blending: an opaque sprite drawn without
/// transparency is copied, which a software renderer does many times faster.
void TintSprite(SDL_Texture* texture, const SdlTextureCache::Texture& t, Color c) {
    Tint(texture, c);
    const bool copy = t.opaque && ToSdl(c).a == 255;
    SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

/// A clip's pixel edges: a pixel is inside when its centre is.
SDL_Rect PixelClip(const Rect& r) {
    const int x0 = int(std::lround(r.x)), y0 = int(std::lround(r.y));
    const int x1 = int(std::lround(r.x + r.width)), y1 = int(std::lround(r.y + r.height));
    return {x0, y0, x1 - x0, y1 - y0};
}

/// A texture's kept pixels, for the software raster.
raster::Texture RasterPixels(const SdlTextureCache::Texture& t) {
    return {static_cast<const uint32_t*>(t.pixels->pixels), t.pixels->w, t.pixels->h, t.pixels->pitch / 4};
}

/// Pixels our raster draws into: 32 bits, 0xAARRGGBB or with the top byte unused.
bool IsRasterFormat(const SDL_Surface* s) {
    return (s->format->format == SDL_PIXELFORMAT_ARGB8888 || s->format->format == SDL_PIXELFORMAT_RGB888) &&
           !SDL_MUSTLOCK(s);
}

bool InUnitRange(const Rect& uv) {
    const float u0 = std::min(uv.x, uv.x + uv.width), u1 = std::max(uv.x, uv.x + uv.width);
    const float v0 = std::min(uv.y, uv.y + uv.height), v1 = std::max(uv.y, uv.y + uv.height);
    return u0 >= 0 && v0 >= 0 && u1 <= 1 && v1 <= 1;
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer)
    : mRenderer(renderer),
      mTextures(std::make_unique<SdlTextureCache>(renderer)),
      mTexts(std::make_unique<SdlTextCache>(renderer)) {
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    mSoftware = SDL_GetRendererInfo(mRenderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::ForSurface(SDL_Surface* surface) {
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error("No software renderer: {}", SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    auto device = std::make_unique<SdlRenderDevice>(renderer);
    device->mOwnedSurface = surface;
    device->mOwnsRenderer = true;
    device->mRasterInto = IsRasterFormat(surface);
    device->mTextures->SetOwnBlitter(device->mRasterInto);
    return device;
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::ForWindow(SDL_Renderer* renderer, SDL_Window* window) {
    auto device = std::make_unique<SdlRenderDevice>(renderer);
    // SDL's software renderer draws straight into the window's pixels: when
    // they are 32-bit (A)RGB, ours draws there too, as it does headless.
    const SDL_Surface* surface = device->mSoftware ? SDL_GetWindowSurface(window) : nullptr;
    if (surface && IsRasterFormat(surface)) {
        device->mWindow = window;
        device->mRasterInto = true;
        device->mTextures->SetOwnBlitter(true);
    }
    return device;
}

void SdlRenderDevice::KeepFirstFrameRasters(std::filesystem::path folder) {
    mTextures->SetDiskCache(std::make_unique<RasterDiskCache>(std::move(folder)));
}

SdlRenderDevice::~SdlRenderDevice() {
    // Textures belong to the renderer: the caches go first.
    mTextures.reset();
    mTexts.reset();
    if (mFillStrip) SDL_DestroyTexture(mFillStrip);
    if (mOwnsRenderer) SDL_DestroyRenderer(mRenderer);
    if (mOwnedSurface) SDL_FreeSurface(mOwnedSurface);
}

WindowSize SdlRenderDevice::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(mRenderer, &w, &h);
    return {w, h};
}

void SdlRenderDevice::NextFrame() {
    // What screens that come back keep between their showings: a few
    // outputs' worth of pixels (a device holds its textures' pixels once).
    const WindowSize out = OutputSize();
    const float outputBytes = float(std::max(0, out.width) * std::max(0, out.height) * 4);
    mTextures->SetKeepBudget(size_t(kKeptOutputs * outputBytes));
    mTexts->SetKeepBudget(size_t(kKeptTextOutputs * outputBytes));
    mTexts->NextFrame();
    mTextures->NextFrame();
}

void SdlRenderDevice::Clear(Color color) {
    // A frame starts with Prepare when it has one (a held frame has no Clear).
    if (!std::exchange(mPrepared, false)) NextFrame();
    mClips.clear();
    mClearArea = false;
    mFrameArea.reset();
    ApplyClip();
    // Held back until something is drawn: a list that starts by covering the
    // whole output with something opaque makes it needless.
    mClearColor = ToSdl(color);
    mClearPending = true;
}

void SdlRenderDevice::Flush() {
    FlushClear();
    SDL_RenderFlush(mRenderer);
}

void SdlRenderDevice::ClearArea(Color color, const Rect& area) {
    if (!mSoftware) return Clear(color);
    Clear(color);
    // The frame's own clip, under every clip its lists open.
    mClips.push_back(area);
    ApplyClip();
    mClearArea = true;
    mFrameArea = area;
}

void SdlRenderDevice::DrawAreas(Color color, const std::vector<Rect>& areas, const std::vector<DrawList>& lists) {
    if (mBaseWait > 0) --mBaseWait;
    if (areas.empty()) return;
    ClearArea(color, areas[0]);
    // The same in every area: a cover is of the whole output.
    const FrameCover cover = FindCover(lists);
    // Areas over a dimmed level (coins flying over the win screen) start
    // from the kept pixels too, as whole frames do (ExecuteCovered): each
    // area is copied from them, and only what comes after the kept
    // position is drawn there. Where what is under the dim changed since,
    // the kept pixels are redrawn first, and those areas are drawn too.
    std::vector<Rect> drawn;
    if (!mSoftware || !BaseServes(cover) || !RefreshBase(lists, drawn)) {
        for (size_t i = 0; i < areas.size(); ++i) {
            // One frame: the caches' frame bookkeeping once.
            if (i > 0) mPrepared = true, ClearArea(color, areas[i]);
            ExecuteCovered(lists, cover);
            if (!mSoftware) return;
        }
        return;
    }
    // A change is mostly within an area of the frame already (what changed
    // since the last frame); the rest are drawn too.
    std::erase_if(drawn, [&](const Rect& change) {
        return std::any_of(areas.begin(), areas.end(), [&](const Rect& a) { return Contains(a, change); });
    });
    drawn.insert(drawn.begin(), areas.begin(), areas.end());
    size_t next = 0;
    const std::optional<SDL_Color> dim = BaseDim(lists, next);
    for (const Rect& area : drawn) {
        // RefreshBase drew in areas of its own; the frame's bookkeeping is done.
        mPrepared = true;
        ClearArea(color, area);
        PutBase(PixelClip(area), dim);
        for (size_t l = mBase.at.list; l < lists.size(); ++l)
            ExecuteFrom(lists[l], std::nullopt, l == mBase.at.list ? next : 0);
    }
}

void SdlRenderDevice::FlushClear() {
    if (!mClearPending) return;
    mClearPending = false;
    SDL_SetRenderDrawColor(mRenderer, mClearColor.r, mClearColor.g, mClearColor.b, mClearColor.a);
    if (std::exchange(mClearArea, false)) {
        const SDL_Rect area = PixelClip(mClips.front());
        SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(mRenderer, &area);
        return;
    }
    SDL_RenderClear(mRenderer);  // the whole output, whatever the clip
}

bool SdlRenderDevice::CoversOutput(const DrawCommand& c, WindowSize out) {
    if (c.kind == DrawCommand::Kind::Image) return ImageCoversOutput(c, out);
    if (c.kind != DrawCommand::Kind::Triangles || !AxisQuadsOf(c.vertices, c.indices, mQuads)) return false;
    const SdlTextureCache::Texture* t = nullptr;
    for (const AxisQuad& q : mQuads) {
        const bool whole = SnapToPixel(q.rect.x) <= 0 && SnapToPixel(q.rect.y) <= 0 &&
                           SnapToPixel(q.rect.x + q.rect.width) >= float(out.width) &&
                           SnapToPixel(q.rect.y + q.rect.height) >= float(out.height);
        if (!whole || ToSdl(q.color).a != 255) continue;
        if (c.sprite.empty()) return true;
        // The same texture DrawTriangles will ask for.
        if (!t) t = mTextures->Get(c.sprite, TexturePixels(mQuads), false);
        if (t && t->opaque && InUnitRange(q.uv)) return true;
    }
    return false;
}

bool SdlRenderDevice::ImageCoversOutput(const DrawCommand& c, WindowSize out) {
    // Only our raster's copy, whose edges are known: an opaque texture,
    // untinted in alpha and upright, replaces every pixel whose centre its
    // rounded rect holds (RasterCopy).
    if (!mRasterInto || c.sprite.empty() || c.rect.width == 0 || c.rect.height == 0) return false;
    if (std::fmod(c.rotation, 360.0f) != 0 || ToSdl(c.color).a != 255) return false;
    const float x0 = std::min(c.rect.x, c.rect.x + c.rect.width), y0 = std::min(c.rect.y, c.rect.y + c.rect.height);
    const float x1 = x0 + std::fabs(c.rect.width), y1 = y0 + std::fabs(c.rect.height);
    if (std::round(x0) > 0 || std::round(y0) > 0 || std::round(x1) < float(out.width) || std::round(y1) < float(out.height))
        return false;
    // The same texture DrawImage will ask for.
    const SdlTextureCache::Texture* t = mTextures->Get(c.sprite, ImageTexturePixels(c), c.grey);
    return t && t->opaque && t->pixels;
}

std::optional<size_t> SdlRenderDevice::LastCover(const DrawList& list) {
    const WindowSize out = OutputSize();
    auto narrows = [&](const Rect& r) {
        const SDL_Rect p = PixelClip(r);
        return p.x > 0 || p.y > 0 || p.x + p.w < out.width || p.y + p.h < out.height;
    };
    // Only a cover that no clip narrows hides what is under it. The frame's
    // own area (ClearArea) does not count: nothing is drawn outside it, and
    // a cover of the whole output covers it too.
    for (size_t i = mFrameArea ? 1 : 0; i < mClips.size(); ++i)
        if (narrows(mClips[i])) return std::nullopt;
    std::optional<size_t> cover;
    std::vector<bool>& narrowing = mScanClips;
    narrowing.clear();
    int narrowed = 0;
    const auto& commands = list.Commands();
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        if (c.kind == DrawCommand::Kind::PushClip) {
            narrowing.push_back(narrows(c.rect));
            narrowed += narrowing.back();
        } else if (c.kind == DrawCommand::Kind::PopClip) {
            if (!narrowing.empty()) narrowed -= narrowing.back(), narrowing.pop_back();
        } else if (narrowed == 0 && CoversOutput(c, out)) {
            cover = i;
        }
    }
    return cover;
}

void SdlRenderDevice::Execute(const DrawList& list) { ExecuteFrom(list, LastCover(list)); }

SdlRenderDevice::FrameCover SdlRenderDevice::FindCover(const std::vector<DrawList>& lists) {
    // A list that paints the whole output over hides every list before it
    // (the loading screen over the main screen): the scan goes from the
    // last list back to the first that holds such a cover.
    for (size_t l = lists.size(); l-- > 0;)
        if (const std::optional<size_t> cover = LastCover(lists[l])) return {l, cover};
    return {};
}

void SdlRenderDevice::ExecuteAll(const std::vector<DrawList>& lists) { ExecuteCovered(lists, FindCover(lists)); }

void SdlRenderDevice::ExecuteCovered(const std::vector<DrawList>& lists, FrameCover covered) {
    const size_t from = covered.list;
    std::optional<size_t> cover = covered.index;
    DrawPosition start{from, 0};
    std::optional<DrawPosition> keep;
    // A whole frame over a level under a dim (the win screen's opening, its
    // panel growing) starts from the pixels kept at the dim, redrawn where
    // what is under the dim changed since (RestoreBase); a whole frame that
    // could not keeps its own last dim's pixels for the next. Only on a
    // surface of our own (the design size, headless): a window at its size
    // draws these frames well within its time and keeps its memory.
    if (mOwnedSurface && mRasterInto && !mFrameArea) {
        const DrawPosition visible{from, cover.value_or(0)};
        size_t next = 0;
        const bool restored = BaseServes(covered) && RestoreBase(lists, next);
        if (restored) {
            start = {mBase.at.list, next};
            cover.reset();
        }
        const std::optional<DrawPosition> fill = LastWholeFill(lists, visible);
        // Kept when this frame did not start from kept pixels (keeping
        // would add a copy to the frame that saves the most). A kept copy
        // that no frame started from cost its copy for nothing (what is
        // under the dim keeps changing): after each such, keeping waits for
        // more frames (DrawAreas counts too).
        if (mBaseWait > 0) --mBaseWait;
        if (fill && !restored && mBaseWait == 0) keep = fill;
    }
    for (size_t l = start.list; l < lists.size(); ++l) {
        const size_t begin = l == start.list ? start.index : 0;
        const std::optional<size_t> listCover = l == from ? cover : std::nullopt;
        if (keep && keep->list == l) {
            ExecuteFrom(lists[l], listCover, begin, keep->index + 1);
            KeepBase(lists, *keep);
            ExecuteFrom(lists[l], std::nullopt, keep->index + 1);
        } else {
            ExecuteFrom(lists[l], listCover, begin);
        }
    }
}

std::optional<DrawPosition> SdlRenderDevice::LastWholeFill(const std::vector<DrawList>& lists, DrawPosition from) {
    const WindowSize out = OutputSize();
    std::optional<DrawPosition> last;
    for (size_t l = from.list; l < lists.size(); ++l) {
        const auto& commands = lists[l].Commands();
        int depth = 0;
        for (size_t i = 0; i < commands.size(); ++i) {
            const DrawCommand& c = commands[i];
            if (c.kind == DrawCommand::Kind::PushClip) ++depth;
            if (c.kind == DrawCommand::Kind::PopClip) depth = std::max(0, depth - 1);
            if (depth > 0 || DrawPosition{l, i} < from) continue;
            if (WholeFillColor(c, out)) last = DrawPosition{l, i};
        }
    }
    return last;
}

std::optional<SDL_Color> SdlRenderDevice::WholeFillColor(const DrawCommand& c, WindowSize out) {
    if (c.kind != DrawCommand::Kind::Triangles || !c.sprite.empty()) return std::nullopt;
    if (!AxisQuadsOf(c.vertices, c.indices, mQuads) || mQuads.size() != 1) return std::nullopt;
    const AxisQuad& q = mQuads.front();
    const SDL_Color color = ToSdl(q.color);
    if (color.a > 0 && color.a < 255 && SnapToPixel(q.rect.x) <= 0 && SnapToPixel(q.rect.y) <= 0 &&
        SnapToPixel(q.rect.x + q.rect.width) >= float(out.width) && SnapToPixel(q.rect.y + q.rect.height) >= float(out.height))
        return color;
    return std::nullopt;
}

bool SdlRenderDevice::PrefixTextures(const std::vector<DrawList>& lists, DrawPosition at,
                                     std::vector<std::vector<uint64_t>>& serials) {
    serials.resize(at.list + 1);
    for (size_t l = 0; l <= at.list && l < lists.size(); ++l) {
        const auto& commands = lists[l].Commands();
        serials[l].clear();
        for (size_t i = 0; i < commands.size() && (l < at.list || i <= at.index); ++i) {
            const DrawCommand& c = commands[i];
            const SdlTextureCache::Texture* t = nullptr;
            if (!c.sprite.empty() && DynamicTexture::IsDynamicPath(c.sprite)) return false;
            if (const std::optional<SpriteKey> key = SpriteKeyOf(c)) t = mTextures->Get(c.sprite, key->pixels, key->grey);
            serials[l].push_back(t ? t->serial : 0);
        }
    }
    return true;
}

namespace {
uint32_t PackedColor(SDL_Color c) { return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

void CopyRows(const uint32_t* from, size_t fromPitch, uint32_t* to, size_t toPitch, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        std::copy(from + size_t(y) * fromPitch + size_t(x0), from + size_t(y) * fromPitch + size_t(x1),
                  to + size_t(y) * toPitch + size_t(x0));
}
}  // namespace

bool SdlRenderDevice::RefreshBase(const std::vector<DrawList>& lists, std::vector<Rect>& changes) {
    const DrawPosition at = mBase.at;
    SDL_Surface* surface = RasterSurface();
    if (!surface || surface->w != mBase.width || surface->h != mBase.height || PackedColor(mClearColor) != mBase.clear)
        return false;
    // The fill it was kept at, where it was.
    if (at.list >= lists.size() || lists[at.list].Commands().size() <= at.index ||
        !(lists[at.list].Commands()[at.index] == mBase.prefix[at.list].back()))
        return false;
    // The same commands draw the same pixels only with the same textures
    // (an exact-size raster replaces a stretched one): a command whose
    // texture was made anew counts as changed; a stand-in drawn now would
    // be kept for its sprite.
    if (!PrefixTextures(lists, at, mBaseTextures) || mTextures->DrewStandIn()) return false;
    std::vector<CommandSpan> was, now;
    for (size_t l = 0; l <= at.list; ++l) {
        was.emplace_back(mBase.prefix[l]);
        now.emplace_back(CommandSpan(lists[l].Commands()).first(l < at.list ? lists[l].Commands().size() : at.index + 1));
    }
    std::optional<std::vector<Rect>> areas =
        SpanDamage(was, now, {mBase.width, mBase.height}, [this](const DrawCommand& c) { return TextBounds(c); },
                   [&](size_t l, size_t was, size_t is) { return mBase.textures[l][was] != mBaseTextures[l][is]; });
    if (!areas) return false;
    raster::Target target = RasterTarget();
    for (const Rect& area : *areas) {
        DrawBaseArea(lists, area);
        // Into the kept pixels: they hold what the lists draw now.
        const SDL_Rect r = PixelClip(area);
        CopyRows(target.pixels, size_t(target.pitch), mBase.pixels.data(), size_t(mBase.width), r.x, r.y, r.x + r.w, r.y + r.h);
    }
    mBaseUsed = true;
    if (!areas->empty()) {
        mBase.prefix = PrefixOf(lists, at);
        std::swap(mBase.textures, mBaseTextures);
    }
    changes = std::move(*areas);
    return true;
}

std::optional<SDL_Color> SdlRenderDevice::BaseDim(const std::vector<DrawList>& lists, size_t& next) {
    // A second dim right after the kept one (the win screen's over the
    // level's result; between them only what paints nothing, a picture
    // popping in from no size) is blended row by row as the copy lands,
    // while the row is at hand: one pass over the output instead of two.
    const auto& commands = lists[mBase.at.list].Commands();
    size_t i = mBase.at.index + 1;
    while (i < commands.size() && PaintsNothing(commands[i])) ++i;
    const std::optional<SDL_Color> dim =
        i < commands.size() ? WholeFillColor(commands[i], {mBase.width, mBase.height}) : std::nullopt;
    next = dim ? i + 1 : mBase.at.index + 1;
    return dim;
}

void SdlRenderDevice::PutBase(SDL_Rect r, const std::optional<SDL_Color>& dim) {
    r.x = std::max(r.x, 0), r.y = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.w, mBase.width), y1 = std::min(r.y + r.h, mBase.height);
    raster::Target target = RasterTarget();
    for (int y = r.y; y < y1; ++y) {
        CopyRows(mBase.pixels.data(), size_t(mBase.width), target.pixels, size_t(target.pitch), r.x, y, x1, y + 1);
        if (dim) raster::BlendRect(target, r.x, y, x1, y + 1, dim->r, dim->g, dim->b, dim->a);
    }
    // Every pixel of it is set: nothing to clear.
    mClearPending = false;
}

bool SdlRenderDevice::RestoreBase(const std::vector<DrawList>& lists, size_t& next) {
    std::vector<Rect> changes;
    if (!RefreshBase(lists, changes)) return false;
    PutBase({0, 0, mBase.width, mBase.height}, BaseDim(lists, next));
    return true;
}

void SdlRenderDevice::NoteBaseAdvance(const std::vector<DrawList>& lists) {
    const DrawPosition at = mBase.at;
    std::optional<BaseAdvance> seen;
    size_t next = 0;
    if (mBase.valid && at.list < lists.size() && at.index < lists[at.list].Commands().size() &&
        lists[at.list].Commands()[at.index] == mBase.prefix[at.list].back() && BaseDim(lists, next)) {
        const auto& commands = lists[at.list].Commands();
        BaseAdvance advance{at, {commands.begin() + std::ptrdiff_t(at.index + 1), commands.begin() + std::ptrdiff_t(next)}};
        // Kept commands note their textures' serials: these have none.
        if (std::none_of(advance.tail.begin(), advance.tail.end(), [&](const DrawCommand& c) { return SpriteKeyOf(c).has_value(); }))
            seen = std::move(advance);
    }
    if (seen && mAdvance && mAdvance->at == seen->at && mAdvance->tail == seen->tail) seen->seenTwice = true;
    mAdvance = std::move(seen);
}

void SdlRenderDevice::AdvanceBase() {
    // Seen twice: a dim that fades in changes every frame, and a kept
    // position past it would serve no frame.
    if (!mAdvance || !mAdvance->seenTwice || !mBase.valid || !(mBase.at == mAdvance->at)) return;
    const std::optional<SDL_Color> dim = WholeFillColor(mAdvance->tail.back(), {mBase.width, mBase.height});
    if (!dim || mBase.pixels.size() != size_t(mBase.width) * size_t(mBase.height)) return;
    // The same blend a frame gives the fill; where the kept pixels are out
    // of date, RefreshBase redraws them with it.
    raster::Target kept{mBase.pixels.data(), mBase.width, mBase.height, mBase.width, 0, 0, mBase.width, mBase.height};
    raster::BlendRect(kept, 0, 0, mBase.width, mBase.height, dim->r, dim->g, dim->b, dim->a);
    std::vector<DrawCommand>& prefix = mBase.prefix[mBase.at.list];
    prefix.insert(prefix.end(), mAdvance->tail.begin(), mAdvance->tail.end());
    mBase.textures[mBase.at.list].resize(prefix.size(), 0);
    mBase.at.index += mAdvance->tail.size();
    mAdvance.reset();
}

bool SdlRenderDevice::BaseServes(FrameCover cover) const {
    // Only on a surface of our own (ExecuteCovered), and only when what
    // the frame shows starts before the kept position.
    return mOwnedSurface && mRasterInto && mBase.valid && DrawPosition{cover.list, cover.index.value_or(0)} < mBase.at;
}

void SdlRenderDevice::DrawBaseArea(const std::vector<DrawList>& lists, const Rect& area) {
    // As a frame started by ClearArea, without the frame's bookkeeping.
    mClips.assign(1, area);
    ApplyClip();
    mFrameArea = area;
    mClearArea = true;
    mClearPending = true;
    const DrawPosition at = mBase.at;
    // The last list is drawn only in part: a cover after its part hides nothing of it.
    for (size_t l = 0; l <= at.list; ++l)
        ExecuteFrom(lists[l], l < at.list ? LastCover(lists[l]) : std::nullopt, 0, l < at.list ? SIZE_MAX : at.index + 1);
    FlushClear();
    mClips.clear();
    mFrameArea.reset();
    mClearArea = false;
    ApplyClip();
}

void SdlRenderDevice::KeepBase(const std::vector<DrawList>& lists, DrawPosition at) {
    if (mBase.valid && !mBaseUsed) mBaseWait = 1 << std::min(6, ++mBaseMisses);
    if (mBaseUsed) mBaseMisses = 0;
    mBaseUsed = false;
    mBase.valid = false;
    // A stand-in drawn so far would be kept for its sprite.
    if (!PrefixTextures(lists, at, mBase.textures) || mTextures->DrewStandIn()) return;
    raster::Target target = RasterTarget();
    if (!target.pixels) return;
    // A first keeping would fault in an output's worth of fresh pages in
    // the frame (2.5 ms at the design size, more than the copy): the idle
    // time after it makes them, and a later frame keeps.
    const size_t size = size_t(target.width) * size_t(target.height);
    if (mBase.pixels.size() != size) {
        mBaseSize = size;
        return;
    }
    mBase.width = target.width, mBase.height = target.height;
    CopyRows(target.pixels, size_t(target.pitch), mBase.pixels.data(), size_t(target.width), 0, 0, target.width, target.height);
    mBase.at = at;
    mBase.prefix = PrefixOf(lists, at);
    mBase.clear = PackedColor(mClearColor);
    mBase.valid = true;
}

void SdlRenderDevice::ExecuteFrom(const DrawList& list, std::optional<size_t> cover, size_t begin, size_t end) {
    size_t base = mClips.size();
    // What comes before the cover is painted over, the clear too.
    if (cover) mClearPending = false;
    const size_t first = std::max(begin, cover.value_or(0));
    const auto& commands = list.Commands();
    const TextBoundsFn textBounds = [this](const DrawCommand& c) { return TextBounds(c); };
    for (size_t i = begin; i < std::min(end, commands.size()); ++i) {
        const DrawCommand& c = commands[i];
        const bool clipping = c.kind == DrawCommand::Kind::PushClip || c.kind == DrawCommand::Kind::PopClip;
        if (!clipping) {
            if (i < first) continue;  // painted over by commands[first]
            // A frame that redraws a small area (a pulsing button) skips what lies outside it.
            if (mFrameArea)
                if (const std::optional<Rect> bounds = CommandBounds(c, textBounds); bounds && !Overlaps(*bounds, *mFrameArea))
                    continue;
            FlushClear();
        }
        switch (c.kind) {
            case DrawCommand::Kind::PushClip: PushClip(c.rect); break;
            case DrawCommand::Kind::PopClip:
                if (mClips.size() > base) {
                    PopClip();
                } else if (!mWarnedUnbalanced) {
                    mWarnedUnbalanced = true;
                    Log::Warn("A draw list closes a clip it did not open; ignored");
                }
                break;
            case DrawCommand::Kind::Triangles:
                if (!mClipEmpty) DrawTriangles(c);
                break;
            case DrawCommand::Kind::Image:
                if (!mClipEmpty) DrawImage(c);
                break;
            case DrawCommand::Kind::Text:
                if (!mClipEmpty) DrawText(c);
                break;
        }
    }
    // A list's clips end with it, so one layer cannot clip the next.
    if (mClips.size() != base) {
        mClips.resize(base);
        ApplyClip();
    }
}

void SdlRenderDevice::PushClip(const Rect& r) {
    mClips.push_back(mClips.empty() ? r : Intersect(mClips.back(), r));
    ApplyClip();
}

void SdlRenderDevice::PopClip() {
    mClips.pop_back();
    ApplyClip();
}

void SdlRenderDevice::ApplyClip() {
    mClipEmpty = false;
    if (mClips.empty()) {
        SDL_RenderSetClipRect(mRenderer, nullptr);
        return;
    }
    const SDL_Rect clip = PixelClip(mClips.back());
    if (clip.w <= 0 || clip.h <= 0) {
        mClipEmpty = true;
        return;
    }
    SDL_RenderSetClipRect(mRenderer, &clip);
}

Vec2 SdlRenderDevice::TrianglesTexturePixels(const DrawCommand& c, bool quads) const {
    // The size the whole texture has on screen decides how sharp an SVG is rasterised.
    return quads ? TexturePixels(mQuads) : TexturePixels(c.vertices, c.indices);
}

Vec2 SdlRenderDevice::ImageTexturePixels(const DrawCommand& c) {
    const float uw = std::max(std::fabs(c.uv.width), 1e-4f), vh = std::max(std::fabs(c.uv.height), 1e-4f);
    return {std::fabs(c.rect.width) / uw, std::fabs(c.rect.height) / vh};
}

std::optional<SdlRenderDevice::SpriteKey> SdlRenderDevice::SpriteKeyOf(const DrawCommand& c) {
    if (c.sprite.empty()) return std::nullopt;
    // As DrawImage and DrawTriangles ask for it.
    if (c.kind == DrawCommand::Kind::Image && c.rect.width != 0 && c.rect.height != 0)
        return SpriteKey{ImageTexturePixels(c), c.grey};
    if (c.kind == DrawCommand::Kind::Triangles && !c.vertices.empty() && c.indices.size() >= 3)
        return SpriteKey{TrianglesTexturePixels(c, AxisQuadsOf(c.vertices, c.indices, mQuads)), false};
    return std::nullopt;
}

bool SdlRenderDevice::Prepare(const std::vector<DrawList>& lists, const std::vector<DrawList>& drawn) {
    NextFrame();
    mPrepared = true;
    bool ready = true;
    for (size_t l = 0; l < lists.size(); ++l) {
        const auto& commands = lists[l].Commands();
        const auto* before = l < drawn.size() ? &drawn[l].Commands() : nullptr;
        for (size_t i = 0; i < commands.size(); ++i) {
            const DrawCommand& c = commands[i];
            if (before && i < before->size() && (*before)[i] == c) continue;
            if (const std::optional<SpriteKey> key = SpriteKeyOf(c)) ready &= mTextures->Prepare(c.sprite, key->pixels, key->grey);
        }
    }
    if (mOwnedSurface) NoteBaseAdvance(lists);
    // What it made is drawn by the commands that asked for it (a command
    // the same as before keeps its key: none of it is for one); a held
    // frame draws nothing, and the next frame compares with the last drawn.
    if (ready) mDrawnSerial = mTextures->LastSerial();
    return ready;
}

void SdlRenderDevice::DrawTriangles(const DrawCommand& c) {
    if (c.vertices.empty() || c.indices.size() < 3) return;
    const bool quads = AxisQuadsOf(c.vertices, c.indices, mQuads);
    const SdlTextureCache::Texture* t = nullptr;
    if (!c.sprite.empty()) {
        t = mTextures->Get(c.sprite, TrianglesTexturePixels(c, quads), false);
        if (!t) return;  // a missing sprite draws nothing
    }
    if (quads && (!t || std::all_of(mQuads.begin(), mQuads.end(), [](const AxisQuad& q) { return InUnitRange(q.uv); }))) {
        DrawRects(t);
        return;
    }
    if (mRasterInto && (!t || t->pixels)) {
        RasterTriangles(c, t);
        return;
    }
    SDL_Texture* texture = t ? mTextures->Native(*t) : nullptr;
    if (t && !texture) return;
    if (texture) {
        Tint(texture, Color::White());
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    mVertices.resize(c.vertices.size());
    for (size_t i = 0; i < c.vertices.size(); ++i) {
        const Vertex& v = c.vertices[i];
        mVertices[i] = {{SnapToPixel(v.position.x), SnapToPixel(v.position.y)}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    }
    int count = int(c.indices.size() / 3 * 3);
    if (SDL_RenderGeometry(mRenderer, texture, mVertices.data(), int(mVertices.size()), c.indices.data(), count) != 0)
        Log::Warn("Triangles not drawn: {}", SDL_GetError());
}

SDL_Surface* SdlRenderDevice::RasterSurface() {
    if (mOwnedSurface) return mOwnedSurface;
    // The window's pixels, made anew by SDL when the window was resized.
    SDL_Surface* surface = SDL_GetWindowSurface(mWindow);
    return surface && IsRasterFormat(surface) ? surface : nullptr;
}

raster::Target SdlRenderDevice::RasterTarget() {
    // What SDL still holds queued lands first, so the order of drawing stays.
    SDL_RenderFlush(mRenderer);
    SDL_Surface* surface = RasterSurface();
    if (!surface) return {};  // no pixels to draw into: nothing drawn
    raster::Target target{static_cast<uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};
    target.clipX1 = target.width;
    target.clipY1 = target.height;
    if (!mClips.empty()) {
        const SDL_Rect clip = PixelClip(mClips.back());
        target.clipX0 = std::max(0, clip.x);
        target.clipY0 = std::max(0, clip.y);
        target.clipX1 = std::min(target.width, clip.x + clip.w);
        target.clipY1 = std::min(target.height, clip.y + clip.h);
    }
    return target;
}

void SdlRenderDevice::RasterCopy(const SdlTextureCache::Texture& t, SDL_Rect src, const SDL_FRect& dst, int flip,
                                  SDL_Color tint) {
    // Within the texture, as SDL clips it.
    src.x = std::clamp(src.x, 0, t.width - 1), src.y = std::clamp(src.y, 0, t.height - 1);
    src.w = std::clamp(src.w, 1, t.width - src.x), src.h = std::clamp(src.h, 1, t.height - src.y);
    raster::Target target = RasterTarget();
    const raster::Texture texture = RasterPixels(t);
    // Whole-pixel edges, as the renderer's own copies land: sharp, and a
    // texture made at the drawn size is copied texel for pixel.
    raster::Blit blit{std::round(dst.x), std::round(dst.y), std::round(dst.x + dst.w), std::round(dst.y + dst.h),
                      src.x, src.y, src.w, src.h};
    blit.flipX = (flip & SDL_FLIP_HORIZONTAL) != 0;
    blit.flipY = (flip & SDL_FLIP_VERTICAL) != 0;
    blit.r = tint.r, blit.g = tint.g, blit.b = tint.b, blit.a = tint.a;
    blit.blend = !(t.opaque && tint.a == 255);
    raster::DrawBlit(target, texture, blit);
}

void SdlRenderDevice::RasterTriangles(const DrawCommand& c, const SdlTextureCache::Texture* t) {
    raster::Target target = RasterTarget();
    raster::Texture texture;
    if (t) texture = RasterPixels(*t);
    mRasterVertices.resize(c.vertices.size());
    for (size_t i = 0; i < c.vertices.size(); ++i) {
        const Vertex& v = c.vertices[i];
        const SDL_Color col = ToSdl(v.color);
        mRasterVertices[i] = {SnapToPixel(v.position.x), SnapToPixel(v.position.y), col.r, col.g, col.b, col.a, v.uv.x, v.uv.y};
    }
    raster::DrawTriangles(target, t ? &texture : nullptr, mRasterVertices.data(), int(mRasterVertices.size()),
                          c.indices.data(), int(c.indices.size()));
}

void SdlRenderDevice::DrawRects(const SdlTextureCache::Texture* t) {
    for (const AxisQuad& q : mQuads) {
        // Edges snapped, not the size, so quads sharing an edge still meet.
        const float x0 = SnapToPixel(q.rect.x), y0 = SnapToPixel(q.rect.y);
        const SDL_FRect dst{x0, y0, SnapToPixel(q.rect.x + q.rect.width) - x0, SnapToPixel(q.rect.y + q.rect.height) - y0};
        if (!t) {
            const SDL_Color col = ToSdl(q.color);
            SDL_SetRenderDrawColor(mRenderer, col.r, col.g, col.b, col.a);
            if (col.a == 0) continue;
            if (col.a < 255 && mRasterInto) {
                // Whole pixels as SDL takes a fill's corners (truncated).
                raster::Target target = RasterTarget();
                raster::BlendRect(target, int(dst.x), int(dst.y), int(dst.x) + int(dst.w), int(dst.y) + int(dst.h),
                                  col.r, col.g, col.b, col.a);
                continue;
            }
            if (col.a < 255 && BlendFillAsCopies(dst, col)) continue;
            // An opaque fill replaces what is below: no blending to do.
            if (col.a == 255) SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
            SDL_RenderFillRectF(mRenderer, &dst);
            SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
            continue;
        }
        int flip = SDL_FLIP_NONE;
        if (q.uv.width < 0) flip |= SDL_FLIP_HORIZONTAL;
        if (q.uv.height < 0) flip |= SDL_FLIP_VERTICAL;
        const float u0 = std::min(q.uv.x, q.uv.x + q.uv.width), v0 = std::min(q.uv.y, q.uv.y + q.uv.height);
        const SDL_Rect src{int(std::lround(u0 * float(t->width))), int(std::lround(v0 * float(t->height))),
                           std::max(1, int(std::lround(std::fabs(q.uv.width) * float(t->width)))),
                           std::max(1, int(std::lround(std::fabs(q.uv.height) * float(t->height))))};
        if (mRasterInto && t->pixels) {
            RasterCopy(*t, src, dst, flip, ToSdl(q.color));
            continue;
        }
        SDL_Texture* texture = mTextures->Native(*t);
        if (!texture) continue;
        TintSprite(texture, *t, q.color);
        // The plain copy: a software renderer rotates and mirrors on a slower road.
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(mRenderer, texture, &src, &dst);
        else
            SDL_RenderCopyExF(mRenderer, texture, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
    }
}

bool SdlRenderDevice::BlendFillAsCopies(const SDL_FRect& dst, SDL_Color color) {
    constexpr int kStripHeight = 32;
    if (!mSoftware) return false;
    const WindowSize out = OutputSize();
    // Whole pixels as SDL takes a fill's corners (truncated), within the output.
    const int x0 = std::max(0, int(dst.x)), y0 = std::max(0, int(dst.y));
    const int x1 = std::min(out.width, int(dst.x) + int(dst.w)), y1 = std::min(out.height, int(dst.y) + int(dst.h));
    if (x1 <= x0 || y1 <= y0) return true;
    if (!mFillStrip || mFillStripWidth < out.width) {
        if (mFillStrip) SDL_DestroyTexture(mFillStrip);
        mFillStrip = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, out.width, kStripHeight);
        if (!mFillStrip) return false;
        mFillStripWidth = out.width;
        mFillStripColor = 0;  // never a colour: the strip is coloured below
        SDL_SetTextureBlendMode(mFillStrip, SDL_BLENDMODE_BLEND);
    }
    const Uint32 rgb = 0xff000000u | Uint32(color.r) << 16 | Uint32(color.g) << 8 | Uint32(color.b);
    if (rgb != mFillStripColor) {
        std::vector<Uint32> pixels(size_t(mFillStripWidth) * kStripHeight, rgb);
        if (SDL_UpdateTexture(mFillStrip, nullptr, pixels.data(), mFillStripWidth * 4) != 0) return false;
        mFillStripColor = rgb;
    }
    SDL_SetTextureAlphaMod(mFillStrip, color.a);
    for (int y = y0; y < y1; y += kStripHeight) {
        const int h = std::min(kStripHeight, y1 - y);
        const SDL_Rect src{0, 0, x1 - x0, h}, to{x0, y, x1 - x0, h};
        SDL_RenderCopy(mRenderer, mFillStrip, &src, &to);
    }
    return true;
}

void SdlRenderDevice::DrawImage(const DrawCommand& c) {
    if (c.sprite.empty() || c.rect.width == 0 || c.rect.height == 0) return;
    // Negative widths or heights in the destination or the uv mirror the image.
    int flip = SDL_FLIP_NONE;
    if ((c.rect.width < 0) != (c.uv.width < 0)) flip |= SDL_FLIP_HORIZONTAL;
    if ((c.rect.height < 0) != (c.uv.height < 0)) flip |= SDL_FLIP_VERTICAL;
    float uw = std::max(std::fabs(c.uv.width), 1e-4f), vh = std::max(std::fabs(c.uv.height), 1e-4f);
    SDL_FRect dst{std::min(c.rect.x, c.rect.x + c.rect.width), std::min(c.rect.y, c.rect.y + c.rect.height),
                  std::fabs(c.rect.width), std::fabs(c.rect.height)};
    const SdlTextureCache::Texture* t = mTextures->Get(c.sprite, ImageTexturePixels(c), c.grey);
    if (!t) return;
    float u0 = std::min(c.uv.x, c.uv.x + c.uv.width), v0 = std::min(c.uv.y, c.uv.y + c.uv.height);
    SDL_Rect src{int(std::lround(u0 * float(t->width))), int(std::lround(v0 * float(t->height))),
                 std::max(1, int(std::lround(uw * float(t->width)))),
                 std::max(1, int(std::lround(vh * float(t->height))))};
    if (mRasterInto && t->pixels) {
        if (std::fmod(c.rotation, 360.0f) == 0) {
            RasterCopy(*t, src, dst, flip, ToSdl(c.color));
        } else {
            // SDL's software renderer turns a copy through temporary surfaces made each time.
            raster::Target target = RasterTarget();
            const raster::Texture texture = RasterPixels(*t);
            src.x = std::clamp(src.x, 0, t->width - 1), src.y = std::clamp(src.y, 0, t->height - 1);
            src.w = std::clamp(src.w, 1, t->width - src.x), src.h = std::clamp(src.h, 1, t->height - src.y);
            raster::Blit blit{dst.x, dst.y, dst.x + dst.w, dst.y + dst.h, src.x, src.y, src.w, src.h};
            blit.flipX = (flip & SDL_FLIP_HORIZONTAL) != 0;
            blit.flipY = (flip & SDL_FLIP_VERTICAL) != 0;
            const SDL_Color tint = ToSdl(c.color);
            blit.r = tint.r, blit.g = tint.g, blit.b = tint.b, blit.a = tint.a;
            raster::DrawTurned(target, texture, blit, c.rotation, c.pivot.x, c.pivot.y);
        }
        return;
    }
    SDL_Texture* texture = mTextures->Native(*t);
    if (!texture) return;
    TintSprite(texture, *t, c.color);
    SDL_FPoint pivot{c.pivot.x, c.pivot.y};
    SDL_RenderCopyExF(mRenderer, texture, &src, &dst, c.rotation, &pivot, SDL_RendererFlip(flip));
}

void SdlRenderDevice::DrawText(const DrawCommand& c) {
    if (!ShowsText(c)) return;
    const SdlTextCache::Entry& e = mTexts->Get(c.text, c.style, WrapWidth(c));
    if (!e.texture) return;
    const SDL_FRect dst = TextRect(c, e);
    Tint(e.texture, c.color);
    SDL_RenderCopyF(mRenderer, e.texture, nullptr, &dst);
}

SDL_FRect SdlRenderDevice::TextRect(const DrawCommand& c, const SdlTextCache::Entry& e) {
    float x = c.rect.x + (c.rect.width - e.size.x) * HorizontalFactor(c.style.align);
    float y = c.rect.y + (c.rect.height - e.size.y) * VerticalFactor(c.style.align);
    // Whole pixels keep glyphs crisp.
    return {std::round(x), std::round(y), std::ceil(e.size.x), std::ceil(e.size.y)};
}

std::optional<Rect> SdlRenderDevice::TextBounds(const DrawCommand& c) {
    if (!ShowsText(c)) return Rect{};
    // The text is rendered now if it is new: drawing it would anyway.
    const SdlTextCache::Entry& e = mTexts->Get(c.text, c.style, WrapWidth(c));
    if (!e.texture) return Rect{};
    const SDL_FRect r = TextRect(c, e);
    return Rect{r.x, r.y, r.w, r.h};
}

PixelImage SdlRenderDevice::ReadPixels() {
    FlushClear();
    PixelImage image;
    WindowSize size = OutputSize();
    if (size.width <= 0 || size.height <= 0) return image;
    image.width = size.width;
    image.height = size.height;
    image.rgba.resize(size_t(size.width) * size_t(size.height) * 4);
    // The whole output, whatever clip the last list left.
    SDL_RenderSetClipRect(mRenderer, nullptr);
    if (SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), size.width * 4) != 0) {
        Log::Error("Cannot read the frame back: {}", SDL_GetError());
        return {};
    }
    ApplyClip();
    return image;
}

bool SdlRenderDevice::DrewStandIns() const { return mTextures->DrewStandIn(); }

bool SdlRenderDevice::TextureRenewed(const DrawCommand& c) {
    if (c.sprite.empty()) return false;
    // Nothing made since: most frames ask no more of any command.
    if (!DynamicTexture::IsDynamicPath(c.sprite) && mTextures->LastSerial() == mDrawnSerial) return false;
    const std::optional<SpriteKey> key = SpriteKeyOf(c);
    return key && mTextures->Renewed(c.sprite, key->pixels, key->grey, mDrawnSerial);
}

void SdlRenderDevice::ReadyAhead(const std::vector<DrawList>& lists) {
    for (const DrawList& list : lists)
        for (const DrawCommand& c : list.Commands()) {
            if (c.kind == DrawCommand::Kind::Text) {
                if (ShowsText(c) && !mTexts->Has(c.text, c.style, WrapWidth(c)))
                    mTextsAhead.push_back(c);
            } else if (const std::optional<SpriteKey> key = SpriteKeyOf(c)) {
                mTextures->Queue(c.sprite, key->pixels, key->grey);
            }
        }
}

bool SdlRenderDevice::IdleWork(double seconds) {
    const auto until = SdlTextureCache::Clock::now() +
                       std::chrono::duration_cast<SdlTextureCache::Clock::duration>(std::chrono::duration<double>(seconds));
    if (mBaseSize != 0) mBase.pixels.assign(std::exchange(mBaseSize, 0), 0);
    AdvanceBase();
    bool more = mTextures->IdleWork(until);
    // Texts after sprites: a text is a fraction of a millisecond, a sprite up to tens.
    size_t done = 0;
    for (; done < mTextsAhead.size() && SdlTextureCache::Clock::now() < until; ++done) {
        const DrawCommand& c = mTextsAhead[done];
        mTexts->Get(c.text, c.style, WrapWidth(c));
    }
    mTextsAhead.erase(mTextsAhead.begin(), mTextsAhead.begin() + std::ptrdiff_t(done));
    return more || !mTextsAhead.empty();
}

std::unique_ptr<RenderDevice> CreateSoftwareRenderDevice(WindowSize size) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, size.width), std::max(1, size.height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error("No surface of {} x {} to draw into: {}", size.width, size.height, SDL_GetError());
        return nullptr;
    }
    return SdlRenderDevice::ForSurface(surface);
}

}  // namespace lg
