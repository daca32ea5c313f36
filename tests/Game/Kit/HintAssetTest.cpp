// The hint asset: reading records (the later of two wins, damaged ones left
// out with an error), storing records in place or at the end, and writing a
// file that reads back the same.

#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Storage/AtomicFile.h"
#include "Game/Hint/HintPath.h"
#include "Game/Hint/LevelTipConfig.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// Loads hint assets from the fixture folder without building a world. The resource roots and the
// cache are shared by the whole process, so both are set for each test and put back after it.
class HintAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoots({std::string(LG_TEST_FIXTURES_DIR) + "/Kit/Root", LG_RESOURCES_DIR});
        // An asset cached under the former roots would otherwise be handed out without a look at
        // the new ones.
        Resources::ClearCache();
    }
    void TearDown() override {
        UseTestResources();
        Resources::ClearCache();
    }
};

TEST_F(HintAssetTest, ReadsRecordsTheLaterOfTwoWinsAndDamagedOnesAreLeftOut) {
    LogCapture log;
    LevelTipConfig config = LevelTipConfig::Load("Hints/TestHints");
    EXPECT_TRUE(log.Contains("record 3 left out: point 0 is not [x, y] or [x, y, z]", LogLevel::Error))
        << "the record with a text in a point";
    EXPECT_TRUE(log.Contains("record 4 left out: no text 'LvName'", LogLevel::Error));
    // Both records named "Twice" are kept in the list; the earlier one is merely hidden from
    // GetLvCfg by the later.
    ASSERT_EQ(config.lvTipCfgs.size(), 3u);

    LvTipCfg cfg;
    ASSERT_TRUE(config.GetLvCfg("Twice", cfg));
    ASSERT_EQ(cfg.linePoints.size(), 3u);
    EXPECT_EQ(cfg.linePoints.front(), (Vec3{5, 5, 0})) << "the later record";
    ASSERT_TRUE(config.GetLvCfg("Level_001", cfg));
    EXPECT_EQ(cfg.linePoints[1], (Vec3{0, 1, 0}));
    // A record that was left out is as unknown as a level that never had one: the lookup returns
    // false for both.
    EXPECT_FALSE(config.GetLvCfg("Broken", cfg));
    EXPECT_FALSE(config.GetLvCfg("Level_999", cfg));
}

TEST_F(HintAssetTest, AMissingOrDamagedAssetIsAnErrorAndNoHints) {
    struct Case {
        const char* what;
        nlohmann::json json;
        const char* error;
    };
    // The JSON library turns a braced list of pairs that start with a text into an object, so the
    // last two rows are objects. The first needs json::array() to be an empty list.
    const Case cases[] = {
        {"not an object", nlohmann::json::array(), "not a JSON object"},
        {"records not a list", {{"lvTipCfgs", 3}}, "'lvTipCfgs' is not a list"},
        {"switch not a bool", {{"isDebug", "yes"}, {"lvTipCfgs", nlohmann::json::array()}}, "'isDebug' is not true or false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so that an error logged by an earlier one cannot satisfy the
        // check.
        LogCapture log;
        LevelTipConfig config = LevelTipConfig::FromJson(c.json, "test");
        EXPECT_TRUE(log.Contains(c.error, LogLevel::Error));
        EXPECT_TRUE(config.lvTipCfgs.empty());
        EXPECT_FALSE(config.isDebug);
    }
    LogCapture log;
    EXPECT_TRUE(LevelTipConfig::Load("Hints/NoSuchHints").lvTipCfgs.empty());
    EXPECT_TRUE(log.Contains("Hint asset 'Hints/NoSuchHints' not loaded", LogLevel::Error));
}

TEST_F(HintAssetTest, StoringReplacesInPlaceOrAppendsAndTheFileReadsBack) {
    LevelTipConfig config = LevelTipConfig::Load("Hints/TestHints");
    config.SetlvTipCfgs("Twice", {"Twice", {{1, 2, 0}, {3, 4.25f, 0}}});
    // The values used here, such as 4.25 and -0.5, are exact in binary, so the points can be
    // compared for equality after the trip through text. A new name is appended, taking the list
    // from 3 records to 4.
    config.SetlvTipCfgs("Level_007", {"Level_007", {{-0.5f, 1.125f, 0}}});
    ASSERT_EQ(config.lvTipCfgs.size(), 4u);
    EXPECT_EQ(config.lvTipCfgs[2].linePoints.front(), (Vec3{1, 2, 0})) << "in place of the record the index held";
    EXPECT_EQ(config.lvTipCfgs[0].linePoints.front(), (Vec3{0, 0, 0})) << "the shadowed earlier record stays";
    EXPECT_EQ(config.lvTipCfgs[3].LvName, "Level_007");

    // The process id keeps test processes running at the same time from writing to the same file.
    const auto file = std::filesystem::temp_directory_path() / ("lg_kit_hints_roundtrip_" + std::to_string(getpid()) + ".json");
    std::string error;
    ASSERT_TRUE(config.WriteTo(file, error)) << error;
    auto text = AtomicFile::Read(file, error);
    // Removed before the checks on its text, so a failing one does not leave the file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\"LvName\": \"Level_007\""), std::string::npos) << *text;
    EXPECT_NE(text->find("[-0.5, 1.125, 0]"), std::string::npos) << "readable numbers, one point a line";
    LevelTipConfig back = LevelTipConfig::FromJson(nlohmann::json::parse(*text), "written");
    ASSERT_EQ(back.lvTipCfgs.size(), config.lvTipCfgs.size());
    // Compared by position, not by name: with two records called "Twice", the order in the file
    // decides which of them wins when it is read again.
    for (size_t i = 0; i < back.lvTipCfgs.size(); ++i) {
        EXPECT_EQ(back.lvTipCfgs[i].LvName, config.lvTipCfgs[i].LvName);
        EXPECT_EQ(back.lvTipCfgs[i].linePoints, config.lvTipCfgs[i].linePoints);
    }
    LvTipCfg cfg;
    ASSERT_TRUE(back.GetLvCfg("Twice", cfg));
    EXPECT_EQ(cfg.linePoints.back(), (Vec3{3, 4.25f, 0}));
}

TEST(HintPathTest, PointsAlongTheLineAtAnEvenSpeed) {
    // The legs are 3 and 1 long, and a share counts distance, not points. 0.5 is 2 units along,
    // still on the first leg; 0.75 is exactly the corner; 0.875 is 3.5 units, halfway up the
    // second. Shares below 0 or above 1 stop at the ends.
    HintPath path({{0, 0, 0}, {3, 0, 0}, {3, 1, 0}});  // 4 units long
    struct Case {
        float share;
        Vec3 at;
    };
    for (const Case& c : {Case{0, {0, 0, 0}}, Case{0.5f, {2, 0, 0}}, Case{0.75f, {3, 0, 0}}, Case{0.875f, {3, 0.5f, 0}},
                          Case{1, {3, 1, 0}}, Case{-1, {0, 0, 0}}, Case{2, {3, 1, 0}}}) {
        Vec3 p = path.At(c.share);
        EXPECT_NEAR(p.x, c.at.x, 1e-5f) << c.share;
        EXPECT_NEAR(p.y, c.at.y, 1e-5f) << c.share;
    }
    // With no points there is nothing to stand on, and the answer is the zero vector. Two equal
    // points give a length of 0, where a share of the distance has no meaning, so the point itself
    // must come back rather than a division by zero.
    EXPECT_EQ(HintPath({}).At(0.5f), (Vec3{}));
    EXPECT_EQ(HintPath({{2, 2, 0}, {2, 2, 0}}).At(0.5f), (Vec3{2, 2, 0})) << "a path of no length";
}

}  // namespace
}  // namespace lg::test
