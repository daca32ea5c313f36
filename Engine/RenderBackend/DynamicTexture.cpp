/*
 * Keeps RGBA pixels in memory and finds a texture again from the path string that names it. Create
 * gives each texture an id and enters it in a process-wide table, Find reads the id back out of
 * the path, and the destructor removes the entry. The table holds weak pointers, so the callers'
 * shared pointers alone decide how long a texture lives. Its mutex guards the table, not the
 * pixels.
 */
#include "Engine/RenderBackend/DynamicTexture.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <mutex>

#include "Engine/Core/Log.h"

namespace lg {
namespace {

constexpr std::string_view kPrefix = "dynamic:";

struct Registry {
    std::mutex mutex;
    std::map<uint64_t, std::weak_ptr<DynamicTexture>> live;
    // Incremented before use, so ids start at 1 and are not handed out again: an old path cannot
    // find a newer texture.
    uint64_t nextId = 0;
};
Registry& TheRegistry() {
    static Registry r;
    return r;
}

int CheckedSide(int side, const char* which) {
    if (side < 1) {
        Log::Error("DynamicTexture: {} {} is below 1; 1 is used", which, side);
        return 1;
    }
    if (side > DynamicTexture::kMaxSide) {
        Log::Error("DynamicTexture: {} {} is above {}; {} is used", which, side, DynamicTexture::kMaxSide,
                   DynamicTexture::kMaxSide);
        return DynamicTexture::kMaxSide;
    }
    return side;
}

}  // namespace

DynamicTexture::DynamicTexture(int width, int height, uint64_t id)
    : mWidth(width), mHeight(height), mId(id), mPath(std::string(kPrefix) + std::to_string(id)),
      mPixels(size_t(width) * size_t(height) * 4, 0) {}

std::shared_ptr<DynamicTexture> DynamicTexture::Create(int width, int height) {
    width = CheckedSide(width, "width");
    height = CheckedSide(height, "height");
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    uint64_t id = ++r.nextId;
    // The constructor is private, which rules out std::make_shared here.
    std::shared_ptr<DynamicTexture> texture(new DynamicTexture(width, height, id));
    r.live[id] = texture;
    return texture;
}

DynamicTexture::~DynamicTexture() {
    Registry& r = TheRegistry();
    // The mutex is not recursive, so the last owner of a texture must not let go while holding it.
    std::lock_guard lock(r.mutex);
    r.live.erase(mId);
}

bool DynamicTexture::IsDynamicPath(std::string_view path) { return path.starts_with(kPrefix); }

std::shared_ptr<const DynamicTexture> DynamicTexture::Find(std::string_view path) {
    if (!IsDynamicPath(path)) return nullptr;
    std::string_view digits = path.substr(kPrefix.size());
    uint64_t id = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // The whole rest of the path must be a number that fits: "dynamic:7x" stops at the x and finds
    // nothing, as does a bare prefix.
    if (ec != std::errc() || end != digits.data() + digits.size()) return nullptr;
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.live.find(id);
    // The last owner may be gone while the destructor still waits for the mutex; lock() then
    // returns null.
    return it == r.live.end() ? nullptr : it->second.lock();
}

bool DynamicTexture::SetPixels(const std::vector<uint8_t>& rgba) {
    if (rgba.size() != mPixels.size()) {
        if (!mSizeReported) {
            // Set once per texture and not cleared, so a wrong size passed every frame logs a
            // single line.
            mSizeReported = true;
            Log::Error("DynamicTexture: {} bytes given for a {} x {} texture (needs {}); ignored", rgba.size(),
                       mWidth, mHeight, mPixels.size());
        }
        return false;
    }
    // The version stays as it is until Apply is called.
    std::copy(rgba.begin(), rgba.end(), mPixels.begin());
    return true;
}

Color DynamicTexture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return {0, 0, 0, 0};
    // Four bytes per pixel, row after row: in a texture 4 wide, (2, 1) starts at byte (1 * 4 + 2)
    // * 4 = 24.
    const uint8_t* p = &mPixels[(size_t(y) * size_t(mWidth) + size_t(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace lg
