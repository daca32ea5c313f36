// Every sprite under Resources/Sprites and Resources/MMO/Sprites must come out of the game's own SVG
// rasteriser (SDL2_image) as a visible picture, use only what that
// rasteriser draws, and be listed in the art catalogue (docs/art.md).

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace lg::test {
namespace {

namespace fs = std::filesystem;

const fs::path kResources = LG_RESOURCES_DIR;
const fs::path kSprites = kResources / "Sprites";
// The reward module keeps its own sprites beside its other data.
const fs::path kModuleSprites = kResources / "MMO" / "Sprites";
const fs::path kCatalogue = kResources.parent_path() / "docs" / "art.md";

// Sprite paths as the game names them: relative to Resources/, with '/'.
std::vector<std::string> SpritePaths() {
    std::vector<std::string> paths;
    for (const fs::path& root : {kSprites, kModuleSprites}) {
        if (!fs::is_directory(root)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            if (e.is_regular_file() && e.path().extension() == ".svg")
                paths.push_back(fs::relative(e.path(), kResources).generic_string());
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string CaseName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

struct Coverage {
    int width = 0;
    int height = 0;
    long covered = 0;
};

// Rasterises at most `size` pixels on the longer side, as the game does
// through IMG_LoadSizedSVG_RW, and counts the pixels with any coverage.
bool Rasterise(const fs::path& file, int size, Coverage& out, std::string& error) {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    SDL_Surface* img = IMG_LoadSizedSVG_RW(rw, size, size);
    SDL_RWclose(rw);
    if (!img) {
        error = IMG_GetError();
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(img);
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) out.covered += row[x * 4 + 3] != 0;
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

class SpriteTest : public testing::TestWithParam<std::string> {};

TEST_P(SpriteTest, RasterisesToAVisiblePictureOfItsOwnShape) {
    const fs::path file = kResources / GetParam();
    Coverage c;
    std::string error;
    ASSERT_TRUE(Rasterise(file, 256, c, error)) << error;
    EXPECT_GT(c.covered, 0) << "fully transparent";

    // The bitmap keeps the drawing's proportions: a viewBox that disagrees
    // with width/height would stretch or crop the art.
    std::smatch m;
    const std::string text = ReadText(file);
    ASSERT_TRUE(std::regex_search(text, m, std::regex(R"re(viewBox="0 0 ([0-9.]+) ([0-9.]+)")re")))
        << "needs a viewBox starting at 0 0";
    const double aspect = std::stod(m[1]) / std::stod(m[2]);
    // Relative, since the rasteriser rounds each side up to whole pixels.
    EXPECT_NEAR(static_cast<double>(c.width) / c.height / aspect, 1.0, 0.05);
}

TEST_P(SpriteTest, UsesOnlyWhatTheRasteriserDraws) {
    const std::string text = ReadText(kResources / GetParam());
    // nanosvg skips these silently, so the art would lose parts without an error.
    for (const char* banned : {"<text", "<filter", "<mask", "<clipPath", "<use", "<symbol", "<style",
                               "<image", "<pattern", "<foreignObject", "<marker", "filter=", "mask=",
                               "clip-path=", "href="}) {
        EXPECT_EQ(text.find(banned), std::string::npos) << "contains " << banned;
    }
    EXPECT_NE(text.find(R"(width=")"), std::string::npos);
    EXPECT_NE(text.find(R"(height=")"), std::string::npos);

    // A paint server must be defined before its first use, and in user space:
    // the rasteriser drops later definitions and mis-draws bounding-box ones.
    std::set<std::string> defined;
    const std::regex token(R"re(<(linearGradient|radialGradient)\b([^>]*)>|url\(#([^)]+)\))re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it) {
        const std::smatch& t = *it;
        if (t[1].matched) {
            const std::string attrs = t[2];
            std::smatch id;
            ASSERT_TRUE(std::regex_search(attrs, id, std::regex(R"re(id="([^"]+)")re"))) << "gradient without id";
            EXPECT_NE(attrs.find(R"(gradientUnits="userSpaceOnUse")"), std::string::npos)
                << "gradient " << id[1] << " is not in user space";
            defined.insert(id[1]);
        } else {
            EXPECT_TRUE(defined.count(t[3])) << "url(#" << t[3] << ") used before it is defined";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sprites, SpriteTest, testing::ValuesIn(SpritePaths()), CaseName);

TEST(SpriteCatalogue, ListsEverySpriteAndOnlySpritesThatExist) {
    const auto sprites = SpritePaths();
    ASSERT_FALSE(sprites.empty()) << "no sprites under " << kSprites;
    const std::string doc = ReadText(kCatalogue);
    ASSERT_FALSE(doc.empty()) << kCatalogue << " is missing";

    // A sprite is listed by its full path, or by its folder ("Sprites/X/")
    // together with its file name, as the skin table does.
    for (const auto& path : sprites) {
        const auto slash = path.rfind('/');
        const std::string folder = path.substr(0, slash + 1);
        const std::string file = path.substr(slash + 1);
        const bool listed = doc.find(path) != std::string::npos ||
                            (doc.find(folder) != std::string::npos && doc.find(file) != std::string::npos);
        EXPECT_TRUE(listed) << path << " is not in docs/art.md";
    }

    const std::regex named(R"((?:MMO/)?Sprites/[A-Za-z0-9_/]+\.svg)");
    for (auto it = std::sregex_iterator(doc.begin(), doc.end(), named); it != std::sregex_iterator(); ++it) {
        EXPECT_TRUE(fs::exists(kResources / it->str())) << "docs/art.md names " << it->str() << ", which is missing";
    }
}

}  // namespace
}  // namespace lg::test
