// SVG rasters kept on the disk for the next start: the first frame of a new
// texture cache reads them back to the same pixels, and an entry that is not
// exactly what is asked for (damaged, cut, other art) is ignored with one
// log line and made again.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/RenderBackend/RasterDiskCache.h"
#include "Engine/RenderBackend/SdlTextureCache.h"
#include "support/RenderFixture.h"

namespace lg::test {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class RasterDiskCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        mFolder = fs::path(OutputPath("raster_cache")) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(mFolder);
    }
    fs::path mFolder;
    const std::string mSvg = "<svg width='3' height='2'/>";
    // 3 x 2 pixels in rows of 4 pixels (a padded pitch).
    const std::vector<uint32_t> mRows = {1, 2, 3, 0xDEAD, 4, 5, 0xFF000006, 0xBEEF};
    const std::vector<uint32_t> mPacked = {1, 2, 3, 4, 5, 0xFF000006};
};

TEST_F(RasterDiskCacheTest, AStoredRasterReadsBackAndAnythingElseIsIgnoredWithOneLineAndMadeAgain) {
    RasterDiskCache cache(mFolder);
    EXPECT_FALSE(cache.Load("Sprites/a", mSvg, 3, 2)) << "nothing stored yet";
    cache.Store("Sprites/a", mSvg, 3, 2, mRows.data(), 16);
    EXPECT_EQ(RasterDiskCache(mFolder).Load("Sprites/a", mSvg, 3, 2), mPacked) << "a later start reads it";
    const fs::path file = cache.EntryFile("Sprites/a", 3, 2);
    const std::string good = ReadFile(file);

    const std::vector<std::pair<const char*, std::function<std::string(std::string)>>> damage = {
        {"cut", [](std::string b) { return b.substr(0, b.size() - 3); }},
        {"padded", [](std::string b) { return b + "x"; }},
        {"a pixel changed", [](std::string b) { b[b.size() - 2] ^= 1; return b; }},
        {"no header", [](std::string b) { b[0] = 'X'; return b; }},
        {"another size inside", [](std::string b) { b[8] = 9; return b; }},
        {"empty", [](std::string) { return std::string(); }},
    };
    for (const auto& [what, change] : damage) {
        SCOPED_TRACE(what);
        WriteFile(file, change(good));
        LogCapture log;
        EXPECT_FALSE(RasterDiskCache(mFolder).Load("Sprites/a", mSvg, 3, 2));
        EXPECT_EQ(log.Lines().size(), 1u);
        // Made again over it, it reads back.
        RasterDiskCache(mFolder).Store("Sprites/a", mSvg, 3, 2, mRows.data(), 16);
        EXPECT_EQ(RasterDiskCache(mFolder).Load("Sprites/a", mSvg, 3, 2), mPacked);
    }
    LogCapture log;
    EXPECT_FALSE(cache.Load("Sprites/a", "<svg width='3' height='2'><rect/></svg>", 3, 2)) << "the art changed";
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_FALSE(cache.Load("Sprites/a", mSvg, 0, 2));
    EXPECT_FALSE(cache.Load("Sprites/a", mSvg, RasterDiskCache::kMaxSide + 1, 2));
}

TEST_F(RasterDiskCacheTest, StoringASizeRemovesTheSpritesSizesThisRunHasNotUsed) {
    RasterDiskCache before(mFolder);
    before.Store("Sprites/a", mSvg, 3, 2, mRows.data(), 16);
    before.Store("Sprites/a", mSvg, 2, 2, mRows.data(), 16);
    before.Store("Sprites/b", mSvg, 3, 2, mRows.data(), 16);
    EXPECT_TRUE(fs::exists(before.EntryFile("Sprites/a", 3, 2))) << "both sizes of one run stay";
    // A start at another window size: the 3 x 2 is still read, the 2 x 2 goes.
    RasterDiskCache next(mFolder);
    EXPECT_TRUE(next.Load("Sprites/a", mSvg, 3, 2));
    next.Store("Sprites/a", mSvg, 1, 2, mRows.data(), 16);
    EXPECT_TRUE(fs::exists(next.EntryFile("Sprites/a", 3, 2)));
    EXPECT_TRUE(fs::exists(next.EntryFile("Sprites/a", 1, 2)));
    EXPECT_FALSE(fs::exists(next.EntryFile("Sprites/a", 2, 2)));
    EXPECT_TRUE(fs::exists(next.EntryFile("Sprites/b", 3, 2))) << "another sprite's entry is its own";
}

/// The pixels of the badge SVG drawn at 90 x 90 by the first frame of a new texture cache.
std::vector<uint32_t> FirstFrameBadge(const fs::path& folder) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<uint32_t> pixels;
    {
        SdlTextureCache cache(renderer);
        cache.SetOwnBlitter(true);
        cache.SetDiskCache(std::make_unique<RasterDiskCache>(folder));
        cache.NextFrame();
        if (const SdlTextureCache::Texture* t = cache.Get("Sprites/badge", {90, 90}, false); t && t->pixels)
            for (int y = 0; y < t->height; ++y) {
                const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(t->pixels->pixels) +
                                                                    y * t->pixels->pitch);
                pixels.insert(pixels.end(), row, row + t->width);
            }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return pixels;
}

TEST_F(RasterDiskCacheTest, TheFirstFrameReadsTheRasterTheStartBeforeMadeToTheSamePixels) {
    UseTestResources();
    const std::vector<uint32_t> made = FirstFrameBadge(mFolder);
    ASSERT_EQ(made.size(), 90u * 90u);
    const fs::path file = RasterDiskCache(mFolder).EntryFile("Sprites/badge", 90, 90);
    ASSERT_TRUE(fs::exists(file)) << "stored for the next start";
    // Stored as made: a changed pixel there would show in the next start.
    std::string bytes = ReadFile(file);
    bytes[bytes.size() - 1] ^= 0x10;
    WriteFile(file, bytes);
    LogCapture log;
    EXPECT_EQ(FirstFrameBadge(mFolder), made) << "a damaged entry is made again, not drawn";
    EXPECT_EQ(log.Lines().size(), 1u);
    // A whole entry is what the first frame draws (here one of other pixels, to tell).
    std::optional<fs::path> svg = Resources::Find("Sprites/badge", {".svg"});
    ASSERT_TRUE(svg);
    const std::vector<uint32_t> red(90 * 90, 0xFFFF0000u);
    RasterDiskCache(mFolder).Store("Sprites/badge", ReadFile(*svg), 90, 90, red.data(), 90 * 4);
    EXPECT_EQ(FirstFrameBadge(mFolder), red);
}

}  // namespace
}  // namespace lg::test
