#include "Engine/RenderBackend/SdlTextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/RenderBackend/ImageLibrary.h"
#include "Engine/RenderBackend/SvgSize.h"
#include "Engine/RenderBackend/DynamicTexture.h"

namespace lg {
namespace {

constexpr int kMaxRasterSide = 4096;
/// The pixel order of the surfaces drawn into (see CreateSoftwareRenderDevice).
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

/// Whether every pixel of a kTextureFormat surface has full alpha.
bool IsOpaque(SDL_Surface* s) {
    if (s->format->format != kTextureFormat) return false;
    SDL_LockSurface(s);
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 255) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(s);
    return opaque;
}

void ToGrey(SDL_Surface* s) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 p = row[x];  // kTextureFormat: A, R, G, B from the top byte down
            const auto l = Uint32(std::lround(0.299 * double((p >> 16) & 0xFF) + 0.587 * double((p >> 8) & 0xFF) +
                                              0.114 * double(p & 0xFF)));
            row[x] = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
        }
    }
    SDL_UnlockSurface(s);
}

/// The time a raster took for each of its `pixels`, less its fixed cost
/// `overhead`: the pace estimates go by.
template <typename Duration>
double NsPerPixel(Duration took, Duration overhead, double pixels) {
    return std::max(0.0, std::chrono::duration<double, std::nano>(took - overhead).count()) / pixels;
}

}  // namespace

SdlTextureCache::~SdlTextureCache() { Clear(); }

void SdlTextureCache::Destroy(Texture& t) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    if (t.pixels) SDL_FreeSurface(t.pixels);
    t = {};
}

void SdlTextureCache::Clear() {
    for (auto& [key, t] : mTextures) Destroy(t);
    mTextures.clear();
    for (auto& [key, d] : mDynamics) SDL_DestroyTexture(d.texture.texture);
    mDynamics.clear();
}

void SdlTextureCache::NextFrame() {
    mFrameRaster = {};
    mStandIns.clear();
    mDrewStandIn = false;
    if (!mClock.Tick()) return;
    size_t dropped = 0;
    mClock.DropStale(mTextures, mKeepBytes, [](const Texture& t) { return size_t(t.width) * size_t(t.height) * 4; },
                     [&](Texture& t) {
                         Destroy(t);
                         ++dropped;
                     });
    mClock.DropStale(mSources, [](Source&) {});
    mClock.DropStale(mSteady, [](Streak&) {});
#ifdef __GLIBC__
    // Texture pixels are large blocks; give the freed pages back rather than
    // let the heap keep them for the next level's sprites.
    if (dropped > 0) malloc_trim(0);
#endif
}

void SdlTextureCache::DropGoneDynamics() {
    for (auto it = mDynamics.begin(); it != mDynamics.end();) {
        if (DynamicTexture::Find(it->first)) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.texture.texture);
        it = mDynamics.erase(it);
    }
}

const SdlTextureCache::Texture* SdlTextureCache::GetDynamic(const std::string& path) {
    std::shared_ptr<const DynamicTexture> source = DynamicTexture::Find(path);
    auto it = mDynamics.find(path);
    if (!source) {
        // Gone: its copy goes too; drawing it draws nothing.
        if (it != mDynamics.end()) {
            SDL_DestroyTexture(it->second.texture.texture);
            mDynamics.erase(it);
        }
        return nullptr;
    }
    if (it == mDynamics.end()) {
        DropGoneDynamics();
        SDL_Texture* texture = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 source->Width(), source->Height());
        if (!texture) {
            Log::Warn("Dynamic texture '{}' not drawn: {}", path, SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        DynamicCopy copy{{texture, source->Width(), source->Height()}, source->Version() + 1};
        it = mDynamics.emplace(path, copy).first;
    }
    DynamicCopy& copy = it->second;
    if (copy.version != source->Version()) {
        SDL_UpdateTexture(copy.texture.texture, nullptr, source->Pixels().data(), source->Width() * 4);
        copy.version = source->Version();
    }
    return &copy.texture;
}

bool SdlTextureCache::Steady(const Key& key) {
    const uint64_t now = mClock.Now();
    auto [it, fresh] = mSteady.try_emplace(key);
    Streak& streak = it->second;
    if (fresh || streak.lastUsed + 1 < now) streak.since = now;  // a frame was missed: start over
    streak.lastUsed = now;
    return now - streak.since >= kSteadyFrames;
}

bool SdlTextureCache::IdleWork(Clock::time_point until) {
    // What a held frame waits for, oldest first, then the sharper rasters.
    while (!mWaiting.empty() && Clock::now() < until) {
        auto oldest = std::min_element(mWaiting.begin(), mWaiting.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
        const Key key = oldest->first;
        mWaiting.erase(oldest);
        if (mTextures.count(key)) continue;
        if (const Source* source = FindSource(std::get<0>(key))) Make(*source, key);
    }
    while (!mUpgrades.empty() && Clock::now() < until) {
        const Key key = mUpgrades.front();
        mUpgrades.pop_front();
        mQueued.erase(key);
        // Only for a sprite still drawn at that size.
        auto streak = mSteady.find(key);
        if (streak == mSteady.end() || streak->second.lastUsed + 1 < mClock.Now() || mTextures.count(key)) continue;
        const Source* source = FindSource(std::get<0>(key));
        if (!source) continue;
        if (const Texture* t = Make(*source, key)) const_cast<Texture*>(t)->upgrade = true;
    }
    return !mWaiting.empty() || !mUpgrades.empty();
}

float SdlTextureCache::BucketScale(float needed) {
    for (int e = -6; e <= 6; ++e) {
        float base = std::ldexp(1.0f, e);
        if (base >= needed) return base;
        if (base * 1.5f >= needed) return base * 1.5f;
    }
    return std::ldexp(1.0f, 6);
}

const SdlTextureCache::Source* SdlTextureCache::FindSource(const std::string& path) {
    if (auto it = mSources.find(path); it != mSources.end()) {
        it->second.lastUsed = mClock.Now();
        return &it->second;
    }
    if (mMissing.count(path)) return nullptr;
    auto fail = [&](const std::string& why) -> const Source* {
        Log::Warn("Sprite '{}' not drawn: {}", path, why);
        mMissing.insert(path);
        return nullptr;
    };
    std::optional<std::filesystem::path> file = Resources::Find(path, {".png", ".svg"});
    if (!file) return fail("no such PNG or SVG file in the resources");
    std::optional<std::string> bytes = Resources::ReadFile(*file);
    if (!bytes) return fail("cannot read " + file->string());
    Source source;
    std::string ext = file->extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    source.svg = ext == ".svg";
    source.bytes = std::move(*bytes);
    // An SVG's size is in its root element: rasterising it whole to learn
    // that cost as much as drawing it (30 ms for a full-screen background).
    if (const std::optional<WindowSize> size = source.svg ? SvgNaturalSize(source.bytes) : std::nullopt) {
        source.width = size->width;
        source.height = size->height;
    } else {
        SDL_Surface* natural = Decode(source, 0, 0);
        if (!natural) return fail(std::string("cannot decode it: ") + SDL_GetError());
        source.width = natural->w;
        source.height = natural->h;
        SDL_FreeSurface(natural);
    }
    if (source.width <= 0 || source.height <= 0) return fail("it has no size");
    source.lastUsed = mClock.Now();
    return &mSources.emplace(path, std::move(source)).first->second;
}

SDL_Surface* SdlTextureCache::Decode(const Source& source, int width, int height) const {
    const ImageLibrary* images = Images();
    if (!images) {
        SDL_SetError("SDL_image is not loaded");
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(source.bytes.data(), int(source.bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* raw = source.svg ? images->loadSizedSvgRw(rw, width, height) : images->loadRw(rw, 0);
    SDL_RWclose(rw);
    if (!raw) return nullptr;
    // In the renderer's own pixel order, in one conversion: the software
    // renderer then copies and blends rows as they are instead of
    // reordering every pixel each frame.
    SDL_Surface* native = SDL_ConvertSurfaceFormat(raw, kTextureFormat, 0);
    SDL_FreeSurface(raw);
    return native;
}

SDL_Surface* SdlTextureCache::Raster(const std::string& path, const Source& source, int width, int height) const {
    // The first frame's rasters (the start's loading screen) come from the
    // disk when a start before made them.
    const bool cached = mDiskCache && source.svg && width > 0 && height > 0 && mClock.Now() <= 1;
    if (cached)
        if (std::optional<std::vector<uint32_t>> pixels = mDiskCache->Load(path, source.bytes, width, height))
            if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kTextureFormat)) {
                for (int y = 0; y < height; ++y)
                    std::memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch, pixels->data() + size_t(y) * size_t(width),
                                size_t(width) * 4);
                return s;
            }
    SDL_Surface* s = Decode(source, width, height);
    if (s && cached && s->w == width && s->h == height && s->format->format == kTextureFormat)
        mDiskCache->Store(path, source.bytes, width, height, s->pixels, s->pitch);
    return s;
}

SDL_Texture* SdlTextureCache::MakeNative(SDL_Surface* surface) const {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(mRenderer, surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

SDL_Texture* SdlTextureCache::Native(const Texture& t) {
    if (t.texture || !t.pixels) return t.texture;
    // The entry lives in the cache's own map: only its lazily made copy changes.
    auto& entry = const_cast<Texture&>(t);
    entry.texture = MakeNative(entry.pixels);
    if (!entry.texture) Log::Warn("A sprite texture is not drawn: {}", SDL_GetError());
    return entry.texture;
}

std::pair<SdlTextureCache::Key, SdlTextureCache::Key> SdlTextureCache::Keys(const std::string& path, const Source& source,
                                                                              Vec2 drawnPixels, bool grey) {
    if (!source.svg) return {Key{path, 0, 0, grey}, Key{path, 0, 0, grey}};  // a PNG keeps its own size
    const float needed =
        std::max(std::fabs(drawnPixels.x) / float(source.width), std::fabs(drawnPixels.y) / float(source.height));
    const float largest = float(std::max(source.width, source.height));
    auto sized = [&](float scale, float (*round)(float)) {
        if (largest * scale > kMaxRasterSide) scale = kMaxRasterSide / largest;
        return Key{path, std::max(1, int(round(float(source.width) * scale))),
                   std::max(1, int(round(float(source.height) * scale))), grey};
    };
    return {sized(std::max(needed, 1e-3f), std::round), sized(BucketScale(std::max(needed, 1e-3f)), std::ceil)};
}

bool SdlTextureCache::Renewed(const std::string& path, Vec2 drawnPixels, bool grey, uint64_t since) const {
    if (DynamicTexture::IsDynamicPath(path)) {
        // Its copy here is brought up to date only where it is drawn.
        const std::shared_ptr<const DynamicTexture> source = DynamicTexture::Find(path);
        const auto it = mDynamics.find(path);
        return source && it != mDynamics.end() && it->second.version != source->Version();
    }
    const auto source = mSources.find(path);
    if (source == mSources.end()) return false;
    const auto [exact, bucket] = Keys(path, source->second, drawnPixels, grey);
    auto it = mOwnBlitter ? mTextures.find(exact) : mTextures.end();
    if (it == mTextures.end()) it = mTextures.find(bucket);
    // None held: drawing it makes the same raster again.
    return it != mTextures.end() && it->second.serial > since;
}

const SdlTextureCache::Texture* SdlTextureCache::Lookup(const std::string& path, Vec2 drawnPixels, bool grey,
                                                        const Source*& source, Key& key) {
    source = FindSource(path);
    if (!source) return nullptr;
    const auto [exact, bucket] = Keys(path, *source, drawnPixels, grey);
    if (source->svg) {
        // Sizes that change every frame (a pop-in, a pulse) stay on their
        // buckets; one held for a while gets its own raster in idle time.
        if (mOwnBlitter) {
            const bool steady = Steady(exact);
            if (auto it = mTextures.find(exact); it != mTextures.end()) {
                // On its first use, the bucket it was drawn from until now
                // goes, unless something else drew it this frame: one texture
                // per sprite and size, not two.
                if (auto held = mTextures.find(bucket);
                    std::exchange(it->second.upgrade, false) && held != mTextures.end() && held != it &&
                    held->second.lastUsed < mClock.Now()) {
                    Destroy(held->second);
                    mTextures.erase(held);
                }
                it->second.lastUsed = mClock.Now();
                key = exact;
                return &it->second;
            }
            if (steady && mQueued.insert(exact).second) mUpgrades.push_back(exact);
            // A sprite shown for the first time is made at the size it is
            // drawn: most stay at it (a level's entry), and a copy texel for
            // pixel is several times cheaper than a filtered one.
            if (!HasRaster(path)) {
                key = exact;
                return nullptr;
            }
        }
    }
    key = bucket;
    if (auto it = mTextures.find(key); it != mTextures.end()) {
        it->second.lastUsed = mClock.Now();
        return &it->second;
    }
    return nullptr;
}

bool SdlTextureCache::HasRaster(const std::string& path) const {
    auto it = mTextures.lower_bound(Key{path, 0, 0, false});
    return it != mTextures.end() && std::get<0>(it->first) == path;
}

const SdlTextureCache::Texture* SdlTextureCache::StandIn(const std::string& path, bool grey) const {
    const Texture* largest = nullptr;
    for (auto it = mTextures.lower_bound(Key{path, 0, 0, false}); it != mTextures.end() && std::get<0>(it->first) == path;
         ++it)
        if (std::get<3>(it->first) == grey && (!largest || it->second.width * it->second.height > largest->width * largest->height))
            largest = &it->second;
    return largest;
}

const SdlTextureCache::Texture* SdlTextureCache::Get(const std::string& path, Vec2 drawnPixels, bool grey) {
    if (DynamicTexture::IsDynamicPath(path)) return GetDynamic(path);
    const Source* source = nullptr;
    Key key;
    if (const Texture* t = Lookup(path, drawnPixels, grey, source, key)) return t;
    if (!source) return nullptr;
    if (mStandIns.count(key))
        if (const Texture* standIn = StandIn(path, grey)) {
            mDrewStandIn = true;
            return standIn;
        }
    return Timed(*source, key);
}

bool SdlTextureCache::Prepare(const std::string& path, Vec2 drawnPixels, bool grey) {
    if (DynamicTexture::IsDynamicPath(path)) return true;
    const Source* source = nullptr;
    Key key;
    if (Lookup(path, drawnPixels, grey, source, key) || !source) return true;  // there, or nothing to draw
    auto waiting = mWaiting.find(key);
    // Within the frame's budget, or waited for long enough (frames back to
    // back leave no idle time): made now.
    const bool overdue = waiting != mWaiting.end() && mClock.Now() - waiting->second >= kMaxWaitFrames;
    // What it will take, at the pace rasters have gone so far.
    const double pixels = double(std::max(1, std::get<1>(key))) * double(std::max(1, std::get<2>(key)));
    const auto estimate = kRasterOverhead + std::chrono::duration_cast<Clock::duration>(
                                                std::chrono::duration<double, std::nano>(pixels * PaceOf(path)));
    if (mFrameRaster + estimate <= kFrameRasterBudget || overdue) {
        if (waiting != mWaiting.end()) mWaiting.erase(waiting);
        Timed(*source, key);
        return true;
    }
    if (waiting == mWaiting.end()) mWaiting.emplace(key, mClock.Now());
    // Held at another size already (a pop-in's last step): drawn from that
    // for now, a frame or two softer, rather than the frame held.
    if (StandIn(path, grey)) {
        mStandIns.insert(key);
        return true;
    }
    return false;
}

void SdlTextureCache::Queue(const std::string& path, Vec2 drawnPixels, bool grey) {
    if (DynamicTexture::IsDynamicPath(path)) return;
    const Source* source = nullptr;
    Key key;
    if (Lookup(path, drawnPixels, grey, source, key) || !source) return;
    mWaiting.try_emplace(key, mClock.Now());
}

const SdlTextureCache::Texture* SdlTextureCache::Timed(const Source& source, const Key& key) {
    const Clock::time_point start = Clock::now();
    const Texture* t = Make(source, key);
    const Clock::duration took = Clock::now() - start;
    mFrameRaster += took;
    if (t && source.svg)
        mNsPerPixel += (NsPerPixel(took, kRasterOverhead, double(t->width) * double(t->height)) - mNsPerPixel) * 0.25;
    return t;
}

double SdlTextureCache::PaceOf(const std::string& path) const {
    // Never below the pace so far: only a sprite known to be slower than
    // the rest is estimated otherwise.
    const auto it = mPaces.find(path);
    return it != mPaces.end() ? std::max(it->second, mNsPerPixel) : mNsPerPixel;
}

const SdlTextureCache::Texture* SdlTextureCache::Make(const Source& source, const Key& key) {
    const auto& [path, w, h, grey] = key;
    const Clock::time_point start = Clock::now();
    SDL_Surface* surface = Raster(path, source, w, h);
    // Small rasters are mostly the file's reading: they say little of the pace.
    if (surface && source.svg && surface->w * surface->h >= kPacedPixels)
        mPaces[path] = NsPerPixel<Clock::duration>(Clock::now() - start, kRasterOverhead, double(surface->w) * double(surface->h));
    if (!surface) {
        Log::Warn("Sprite '{}' not drawn: {}", path, SDL_GetError());
        mMissing.insert(path);
        return nullptr;
    }
    if (grey) ToGrey(surface);
    const bool opaque = IsOpaque(surface);
    Texture t{nullptr, surface->w, surface->h, opaque, nullptr, mClock.Now()};
    t.serial = ++mSerials;
    if (mOwnBlitter && surface->format->format == kTextureFormat) {
        t.pixels = surface;  // the renderer's copy waits until SDL draws it
    } else {
        t.texture = MakeNative(surface);
        SDL_FreeSurface(surface);
        if (!t.texture) {
            Log::Warn("Sprite '{}' not drawn: {}", path, SDL_GetError());
            mMissing.insert(path);
            return nullptr;
        }
    }
    return &mTextures.emplace(key, t).first->second;
}

}  // namespace lg
