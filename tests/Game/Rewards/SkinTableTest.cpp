// The skin table: the shipped asset, the short index over its first records,
// the level-reward lookups and load errors.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Character/ModelCtrl.h"
#include "Game/Skins/SkinInfoDataConfig.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

SkinInfoData Record(int id, GetSkinType type = GetSkinType::FREE, int value = 0) {
    SkinInfoData d;
    d.ID = id;
    d.getType = type;
    d.getValue = value;
    return d;
}

// Fills in the records only. The lookup index needs no call of its own here: the table builds it
// from the records when it is first asked.
SkinInfoDataConfig Table(std::vector<SkinInfoData> records) {
    SkinInfoDataConfig t;
    t.skinInfoData = std::move(records);
    return t;
}

class SkinTableTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Resources::SetRoots({std::string(LG_TEST_FIXTURES_DIR) + "/GameRun", LG_RESOURCES_DIR});
    }
};

TEST_F(SkinTableTest, TheShippedTableIndexesTwoSkinsWhoseIdsAreTheirCellsAndEveryModelHasItsPoses) {
    SkinInfoDataConfig table;
    std::string error;
    ASSERT_TRUE(SkinInfoDataConfig::Load(SkinInfoDataConfig::kDefaultPath, table, error)) << error;
    ASSERT_GE(table.skinInfoData.size(), 2u);
    // The table holds eight records but its index only the first two, so SkinCount is 2 while
    // skinInfoData has 8 entries.
    EXPECT_EQ(table.skinInfoData.size(), 8u) << "one record per skin of the art";
    EXPECT_EQ(table.SkinCount(), 2);
    EXPECT_FALSE(table.IsShowAllSkins());
    // The collection uses the cell's number as the skin's id (tapping cell 1 wears skin 1), so ids
    // 0 and 1 must both be found.
    for (int cell = 0; cell < table.SkinCount(); ++cell) {
        SkinInfoData cfg;
        EXPECT_TRUE(table.GetSkinCfg(cell, cfg)) << "cell " << cell << " shows skin " << cell;
    }
    auto* poses = SceneObject::Create("Poses")->AddComponent<ModelCtrl>();
    for (const SkinInfoData& d : table.skinInfoData) {
        SceneObject* model = d.skinTemplate.Instantiate(&poses->Owner());
        ASSERT_NE(model, nullptr) << d.ID;
        // One ModelCtrl serves all the models in turn: each Init binds the poses of the model just
        // made, so the checks below concern that one, with victory on and idle off.
        poses->Init(model, ModelStateType::victory);
        EXPECT_TRUE(poses->HasPoses()) << d.ID;
        EXPECT_TRUE(poses->poses[int(ModelStateType::victory)]->ActiveSelf()) << d.ID;
        EXPECT_FALSE(poses->poses[int(ModelStateType::idle)]->ActiveSelf()) << d.ID;
        EXPECT_TRUE(Resources::Find(d.icon, {".svg"}).has_value()) << d.icon;
    }
}

TEST_F(SkinTableTest, TheIndexHoldsTheFirstTwoRecordsOnlyAndAShortTableIsNeverReadPastItsEnd) {
    // In the equal-ids case the first two records are both 4, so the later overwrites the earlier
    // and one entry is left; 5 is the third record and is not indexed, hence count 1, known 4,
    // unknown 5.
    struct Case {
        const char* what;
        std::vector<SkinInfoData> records;
        int count;
        std::vector<int> known, unknown;
    } cases[] = {
        {"two of eight", {Record(0), Record(1), Record(2), Record(3)}, 2, {0, 1}, {2, 3}},
        {"equal ids: the later replaces", {Record(4), Record(4), Record(5)}, 1, {4}, {5}},
        {"one record", {Record(7)}, 1, {7}, {0, 1}},
        {"none", {}, 0, {}, {0}},
    };
    for (const Case& c : cases) {
        SkinInfoDataConfig t = Table(c.records);
        EXPECT_EQ(t.SkinCount(), c.count) << c.what;
        SkinInfoData cfg;
        for (int id : c.known) EXPECT_TRUE(t.GetSkinCfg(id, cfg)) << c.what << ": " << id;
        for (int id : c.unknown) EXPECT_FALSE(t.GetSkinCfg(id, cfg)) << c.what << ": " << id;
    }
}

TEST_F(SkinTableTest, LevelRewardLookupsSearchTheWholeTableInOrder) {
    // With no LevelReward record the answer is 1, and the ad skin's 40 does not count.
    EXPECT_EQ(Table({Record(0), Record(1, GetSkinType::AD, 40)}).GetLevelRewardMaxLv(), 1);
    SkinInfoDataConfig t = Table({Record(0), Record(1), Record(4, GetSkinType::LevelReward, 5),
                                  Record(5, GetSkinType::AD, 40), Record(6, GetSkinType::LevelReward, 5),
                                  Record(7, GetSkinType::LevelReward, 12)});
    // The highest of 5, 5 and 12; all three lie beyond the two indexed records, so the search
    // cannot go through the index.
    EXPECT_EQ(t.GetLevelRewardMaxLv(), 12);
    int skin = -1;
    EXPECT_TRUE(t.GetSkinIDByGetValue(5, skin));
    EXPECT_EQ(skin, 4) << "the first in table order";
    EXPECT_FALSE(t.GetSkinIDByGetValue(40, skin)) << "an ad skin is no level reward";
    // A failed lookup overwrites the 4 left from the call before with 0. As 0 is also a real skin
    // id, only the return value tells the two apart.
    EXPECT_EQ(skin, 0);
}

TEST_F(SkinTableTest, AShortBadOrMissingTableIsALoadError) {
    for (const char* path : {"Skins/ShortTable", "Skins/BadTable", "Skins/NoSuchTable"}) {
        // Starts with two records, so a failed load that emptied the table would show in the size
        // check.
        SkinInfoDataConfig table = Table({Record(9), Record(8)});
        std::string error;
        EXPECT_FALSE(SkinInfoDataConfig::Load(path, table, error)) << path;
        EXPECT_FALSE(error.empty()) << path;
        EXPECT_EQ(table.skinInfoData.size(), 2u) << path << ": a failed load changes nothing";
    }
    SkinInfoDataConfig table;
    std::string error;
    // The return value is left alone because the loop has checked it; this call is only for the
    // error's text.
    SkinInfoDataConfig::Load("Skins/ShortTable", table, error);
    EXPECT_NE(error.find("at least 2"), std::string::npos) << error;
}

}  // namespace
}  // namespace lg::test
