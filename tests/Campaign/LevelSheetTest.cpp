// The level contact sheets on the fixture levels (hints for levels 1 and 3,
// none for level 2): a cell per level of the shrunk screen, the hint sheet
// showing the drawn line where there is a hint and the placed level where
// there is none; and the shrinking itself.

#include <gtest/gtest.h>

#include "Campaign/CampaignRun.h"
#include "Engine/Core/World.h"
#include "support/GameFixture.h"
#include "support/RenderFixture.h"
#include "tools/levelsheet/LevelSheet.h"

namespace lg::test {
namespace {

class LevelSheetTest : public CampaignRunTest {
protected:
    static constexpr int kPictureBottom = 6 + 160;  // the padding and the thumbnail, above the label
    std::vector<std::string> ExtraRoots() const override {
        return {std::string(LG_TEST_FIXTURES_DIR) + "/Campaign", GameFixtureRoot()};
    }
    /// Pixels of the picture in cell `index` (of a one-row sheet) that differ between the sheets.
    static int Differing(const PixelImage& a, const PixelImage& b, int index, int cellWidth) {
        int n = 0;
        for (int y = 0; y < kPictureBottom; ++y)
            for (int x = index * cellWidth; x < (index + 1) * cellWidth; ++x) n += !Near(a.At(x, y), b.At(x, y), 0.02f);
        return n;
    }
};

TEST(ShrinkTest, EachPixelIsTheMeanOfItsBlock) {
    PixelImage image;
    image.width = 4;
    image.height = 2;
    // Left block black and white, right block two greys; the alpha stays opaque.
    const uint8_t values[2][4] = {{0, 255, 100, 100}, {255, 0, 50, 50}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            for (int c = 0; c < 4; ++c) image.rgba.push_back(c == 3 ? 255 : values[y][x]);
    PixelImage out = sheet::Shrink(image, 2);
    ASSERT_EQ(out.width, 2);
    ASSERT_EQ(out.height, 1);
    EXPECT_EQ(out.rgba, (std::vector<uint8_t>{128, 128, 128, 255, 75, 75, 75, 255}));
    EXPECT_EQ(sheet::Shrink(image, 1).rgba, image.rgba) << "a factor of 1 leaves it";
    EXPECT_EQ(sheet::Shrink(image, 3).width, 1) << "the edge that does not fill a block is dropped";
}

TEST_F(LevelSheetTest, OneCellPerLevelWithTheHintLineDrawnWhereThereIsOne) {
    World world;
    sheet::LevelSheetOptions options;
    options.first = 1;
    options.last = 3;
    options.columns = 3;
    options.shrink = 8;  // 90 x 160 thumbnails in cells of 102 x 186
    sheet::LevelSheets sheets = sheet::MakeLevelSheets(world, options);
    ASSERT_FALSE(sheets.start.Empty());
    EXPECT_EQ(sheets.start.width, 3 * 102);
    EXPECT_EQ(sheets.start.height, 186);
    EXPECT_EQ(sheets.hint.width, sheets.start.width);
    EXPECT_EQ(sheets.hint.height, sheets.start.height);
    EXPECT_TRUE(sheets.missing.empty());
    EXPECT_EQ(sheets.noHint, std::vector<int>{2});
    EXPECT_GT(Differing(sheets.start, sheets.hint, 0, 102), 50) << "level 1: the tent is drawn";
    EXPECT_GT(Differing(sheets.start, sheets.hint, 2, 102), 20) << "level 3: the line into the goal";
    EXPECT_EQ(Differing(sheets.start, sheets.hint, 1, 102), 0) << "level 2: the placed level again";
    std::string error;
    EXPECT_TRUE(sheets.start.SavePng(OutputPath("level_sheet_start.png"), error)) << error;
    EXPECT_TRUE(sheets.hint.SavePng(OutputPath("level_sheet_hint.png"), error)) << error;
}

}  // namespace
}  // namespace lg::test
