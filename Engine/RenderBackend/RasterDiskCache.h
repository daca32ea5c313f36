#pragma once
// SVG rasters kept on the disk between runs, so that a returning player's
// first frame reads pixels instead of rasterising them (the start's loading
// screen: a full-window background alone is about 10 ms of rasterising).
//
// One file per sprite path and raster size in `folder`, named for the path's
// hash and the size, holding the raster: a header (a magic text, the raster's size, a hash of the SVG's
// bytes, a checksum of the pixels) and the pixels, 4 bytes each. An entry is
// used only when it is exactly what is asked for: the same SVG bytes, the
// same size, a whole file whose pixels match their checksum. Anything else
// (another size, changed art, a damaged or cut file) is ignored with one log
// line and made again over it. Storing a raster removes the other sizes of
// its sprite that this run has not used (a window of another size before),
// so the folder holds what one start draws. The cache only saves time: a write is not
// synced to the disk, and a failed write is said once and costs nothing.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lg {

class RasterDiskCache {
public:
    explicit RasterDiskCache(std::filesystem::path folder) : mFolder(std::move(folder)) {}

    /// The pixels stored for `spritePath` at `width` x `height` from these
    /// SVG bytes, rows packed, or nothing.
    std::optional<std::vector<uint32_t>> Load(std::string_view spritePath, std::string_view svgBytes, int width,
                                              int height) const;
    /// Stores a raster (`pixels`: `height` rows of `pitch` bytes).
    void Store(std::string_view spritePath, std::string_view svgBytes, int width, int height, const void* pixels,
               int pitch) const;

    /// The largest raster side kept.
    static constexpr int kMaxSide = 4096;

    /// The file that holds `spritePath`'s raster of that size.
    std::filesystem::path EntryFile(std::string_view spritePath, int width, int height) const;

private:
    void RemoveUnusedSizes(std::string_view spritePath) const;

    std::filesystem::path mFolder;
    mutable std::set<std::string> mUsed;  // entry file names read or written in this run
    mutable bool mWriteFailed = false;  // said once
};

}  // namespace lg
