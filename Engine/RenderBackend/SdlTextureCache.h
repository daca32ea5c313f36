#pragma once
// Sprite textures of one SDL renderer, by resource path. PNG files load once;
// SVG files are rasterised at the size they are drawn, rounded up to a
// bucket (powers of two and one and a half times them), so a sprite stays
// sharp at any size without a texture per pixel size (for a device with its
// own blitter, steady sizes are exact: see SetOwnBlitter). Textures and files not
// drawn for a few seconds are dropped and made again when drawn again. A
// sprite that cannot be loaded warns once and then reads as missing.

#include <SDL2/SDL.h>

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "Engine/Core/Math.h"
#include "Engine/RenderBackend/FrameClock.h"
#include "Engine/RenderBackend/RasterDiskCache.h"

namespace lg {

class SdlTextureCache {
public:
    struct Texture {
        /// The renderer's own copy; with SetOwnBlitter made only when SDL draws it (see Native).
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        /// No pixel lets anything show through: drawn untinted, it needs no blending.
        bool opaque = false;
        /// The texture's pixels (ARGB8888) when the cache keeps them; see SetOwnBlitter.
        SDL_Surface* pixels = nullptr;
        uint64_t lastUsed = 0;
        /// An exact size made in idle time, not drawn yet (see Get).
        bool upgrade = false;
        /// Tells textures apart: each one made gets the next number.
        uint64_t serial = 0;
    };

    explicit SdlTextureCache(SDL_Renderer* renderer) : mRenderer(renderer) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    /// The texture for `path` drawn `drawnPixels` large (for SVG sizing), in
    /// grey when asked; null when the sprite is missing or broken.
    const Texture* Get(const std::string& path, Vec2 drawnPixels, bool grey);
    void Clear();
    /// Frame bookkeeping: drops textures and files unused for many frames.
    void NextFrame();
    size_t Size() const { return mTextures.size(); }

    using Clock = std::chrono::steady_clock;
    /// Readies the texture Get would give for the same arguments: true when
    /// it is there (or there is nothing to draw), or was made now within
    /// the frame's raster budget, or when it waits for idle time (IdleWork)
    /// but another size of the sprite is held, which Get gives this frame;
    /// false when it waits with nothing to stand in, for kMaxWaitFrames
    /// frames at most, when it is made regardless.
    bool Prepare(const std::string& path, Vec2 drawnPixels, bool grey);
    /// Queues the texture Get would give for the same arguments for the
    /// idle time (IdleWork), when it is not there yet.
    void Queue(const std::string& path, Vec2 drawnPixels, bool grey);
    /// Rasterising a frame may do before what it draws waits for idle time.
    static constexpr Clock::duration kFrameRasterBudget = std::chrono::microseconds(1000);
    static constexpr uint64_t kMaxWaitFrames = 3;
    /// Whether Get gave a stand-in since the last NextFrame.
    bool DrewStandIn() const { return mDrewStandIn; }
    /// Work that can wait for the frame loop's idle time: the exact-size
    /// rasters of sprites held at one size (see SetOwnBlitter), until
    /// `until`. True while more is waiting.
    bool IdleWork(Clock::time_point until);
    /// Frames a sprite is drawn at one whole-pixel size before it gets a raster of that size.
    static constexpr uint64_t kSteadyFrames = 20;

    /// The raster scale an SVG gets when drawn `needed` times its own size.
    static float BucketScale(float needed);

    /// For a device that copies sprites itself, from their pixels (the
    /// software device into its own surface or the window's): each texture
    /// keeps its pixels, and a sprite drawn at one whole-pixel size frame
    /// after frame is rasterised at exactly that size, so it is copied texel
    /// for pixel. A sprite shown for the first time is made at its exact
    /// size at once (a level's entry: most sprites then stay at it), its
    /// further sizes on buckets. The renderer's copy is made only when SDL draws the
    /// texture (a turned image), so most sprites are held once, not twice.
    void SetOwnBlitter(bool on) { mOwnBlitter = on; }
    /// Textures not drawn for a while stay while all of them weigh at most
    /// `bytes` (0: none stays); see FrameClock.
    void SetKeepBudget(size_t bytes) { mKeepBytes = bytes; }
    /// Keeps the first frame's SVG rasters on the disk for the next start
    /// (RasterDiskCache); none: every start rasterises them.
    void SetDiskCache(std::unique_ptr<RasterDiskCache> cache) { mDiskCache = std::move(cache); }
    /// The renderer's texture of `t` (from Get), made now if it was not yet.
    SDL_Texture* Native(const Texture& t);

private:
    /// A DynamicTexture's copy on this renderer, updated when its pixels
    /// were applied again; dropped once the texture is gone.
    struct DynamicCopy {
        Texture texture;
        uint64_t version = 0;
    };
    const Texture* GetDynamic(const std::string& path);
    void DropGoneDynamics();

    struct Source {
        bool svg = false;
        std::string bytes;  // the file, kept to rasterise further sizes and variants
        int width = 0;      // natural size
        int height = 0;
        uint64_t lastUsed = 0;
    };
    const Source* FindSource(const std::string& path);
    /// The file decoded, in kTextureFormat; an SVG rasterised at `width` x `height`.
    SDL_Surface* Decode(const Source& source, int width, int height) const;
    /// Decode, or the raster the disk cache holds (see SetDiskCache).
    SDL_Surface* Raster(const std::string& path, const Source& source, int width, int height) const;
    SDL_Texture* MakeNative(SDL_Surface* surface) const;

    static void Destroy(Texture& t);

    SDL_Renderer* mRenderer;
    bool mOwnBlitter = false;
    size_t mKeepBytes = 0;
    std::unique_ptr<RasterDiskCache> mDiskCache;
    std::map<std::string, Source> mSources;
    std::set<std::string> mMissing;
    // (path, raster width and height or 0 for PNG, grey)
    using Key = std::tuple<std::string, int, int, bool>;
    std::map<Key, Texture> mTextures;
    /// Since when a sprite has been drawn at one whole-pixel size, frame after frame.
    struct Streak {
        uint64_t since = 0;
        uint64_t lastUsed = 0;
    };
    std::map<Key, Streak> mSteady;
    /// Notes that `key` is drawn now; true once it was drawn on each of the last kSteadyFrames frames.
    bool Steady(const Key& key);
    /// Whether a raster of `path`, of any size, is held.
    bool HasRaster(const std::string& path) const;
    /// The largest raster of `path` held (null: none), to draw from while
    /// the one of the size asked for waits for idle time.
    const Texture* StandIn(const std::string& path, bool grey) const;
    /// What Get draws from a stand-in this frame (Prepare found them waiting).
    std::set<Key> mStandIns;
    bool mDrewStandIn = false;
    uint64_t mSerials = 0;
    /// The texture Get gives, when it is there already; `source` and `key` say what to make otherwise.
    const Texture* Lookup(const std::string& path, Vec2 drawnPixels, bool grey, const Source*& source, Key& key);
    const Texture* Make(const Source& source, const Key& key);
    /// Make, counted in this frame's raster time.
    const Texture* Timed(const Source& source, const Key& key);
    Clock::duration mFrameRaster{};
    /// What an SVG raster takes: a part for reading the file, about 0.1 ms
    /// here, and the time per pixel, as measured (about 25 to 40 ns here).
    static constexpr Clock::duration kRasterOverhead = std::chrono::microseconds(100);
    double mNsPerPixel = 35;
    /// Each SVG's own pace, as last measured (a button with a soft shadow
    /// takes three times the pace of the rest): a sprite made once before
    /// is estimated at it, so it does not overrun a frame's budget.
    std::map<std::string, double> mPaces;
    static constexpr int kPacedPixels = 128 * 128;
    /// The time per pixel `path` is expected to take.
    double PaceOf(const std::string& path) const;
    /// Textures a held frame waits for, with the frame each was first asked for.
    std::map<Key, uint64_t> mWaiting;
    /// Exact sizes waiting for idle time, oldest first.
    std::deque<Key> mUpgrades;
    std::set<Key> mQueued;
    std::map<std::string, DynamicCopy> mDynamics;
    FrameClock mClock;
};

}  // namespace lg
