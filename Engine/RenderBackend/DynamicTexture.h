#pragma once
// A texture whose pixels come from code rather than a file: a simulation or
// a procedural effect writes RGBA pixels and applies them, and every
// renderer that draws a sprite by path draws it through Path(). It holds no
// device resource, so it works headless; each device makes its own copy the
// first time it draws it and updates it when the pixels were applied again.
// Main thread only, like all drawing.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace lg {

class DynamicTexture {
public:
    /// Largest side accepted; bigger requests are cut to it with an error line.
    static constexpr int kMaxSide = 4096;

    /// A texture of width x height, transparent black. Sides below 1 become 1.
    static std::shared_ptr<DynamicTexture> Create(int width, int height);
    /// The live texture a sprite path names, or null.
    static std::shared_ptr<const DynamicTexture> Find(std::string_view path);
    static bool IsDynamicPath(std::string_view path);

    ~DynamicTexture();
    DynamicTexture(const DynamicTexture&) = delete;
    DynamicTexture& operator=(const DynamicTexture&) = delete;

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    /// The sprite path to draw it by (a SpriteRenderer's or an Image's sprite).
    const std::string& Path() const { return mPath; }

    /// Replaces all pixels: width x height RGBA bytes, rows top to bottom.
    /// Another size is refused with one error line.
    bool SetPixels(const std::vector<uint8_t>& rgba);
    /// Hands the pixels set so far to the renderers, from the next draw on.
    void Apply() { ++mVersion; }
    /// Counts Apply calls; a device re-uploads when it differs from its copy's.
    uint64_t Version() const { return mVersion; }
    const std::vector<uint8_t>& Pixels() const { return mPixels; }
    /// The pixel at (x, y); transparent black outside.
    Color At(int x, int y) const;

private:
    DynamicTexture(int width, int height, uint64_t id);

    int mWidth;
    int mHeight;
    uint64_t mId;
    std::string mPath;
    std::vector<uint8_t> mPixels;
    uint64_t mVersion = 0;
    bool mSizeReported = false;
};

}  // namespace lg
