// Every enumeration that crosses to the native SDK by name or number: one
// name table each, spelled as the native side and the analytics expect.

#include <gtest/gtest.h>

#include "SDK/IVType.h"
#include "SDK/ORVAdPositions.h"
#include "SDK/ORVEnums.h"
#include "SDK/ORVParamKey.h"

namespace lg::test {
namespace {

// Checks one enumeration against its registered table in both directions: the whole list of values
// and names, order included, then name from value, value from name and value from number text. The
// tests below supply the expected rows, so a new, renamed or renumbered value has to be changed
// there too.
template <typename E>
void ExpectTable(const std::vector<std::pair<int, std::string>>& expected) {
    const EnumTable* table = EnumInfo::Find(typeid(E));
    // The assertion leaves only this helper, which is enough to keep a null table from being read
    // below.
    ASSERT_TRUE(table) << typeid(E).name();
    std::vector<std::pair<int, std::string>> actual;
    // The table stores name before value. The pair is turned round to match the expected rows, and
    // the table's own order is kept.
    for (const auto& [name, value] : table->values) actual.emplace_back(int(value), name);
    EXPECT_EQ(actual, expected) << table->typeName;
    for (const auto& [value, name] : expected) {
        EXPECT_EQ(ORVEnumName(E(value)), name);
        EXPECT_EQ(ParseORVEnum<E>(name), E(value)) << name;
        // For AppChannel's last row this parses "10000" and expects AndroidRoot.
        EXPECT_EQ(ParseORVEnum<E>(std::to_string(value)), E(value)) << "a number text parses too";
    }
}

TEST(ORVNameTablesTest, StageResult) {
    ExpectTable<StageResult>({{0, "StageSucc"}, {1, "StageFail"}, {2, "StageRetry"}, {3, "StageBack"}});
}

// The spelling is compared exactly, so "iv8" stays in lower case beside its upper-case neighbours.
TEST(ORVNameTablesTest, IVADType) {
    ExpectTable<IVADType>({{0, "IV1"}, {1, "IV2"}, {2, "IV3"}, {3, "IV4"}, {4, "IV5"}, {5, "IV6"}, {6, "IV7"},
                           {7, "iv8"}, {8, "MAX"}});
}

// Shares the names IV1 and IV2 with IVADType. The lookup goes by type, so the two tables do not
// mix.
TEST(ORVNameTablesTest, IVType) { ExpectTable<IVType>({{0, "IV1"}, {1, "IV2"}}); }

TEST(ORVNameTablesTest, TrackingEventType) {
    ExpectTable<TrackingEventType>({{0, "GuildStart"}, {1, "GuildEnd"}, {2, "FirstOperateGame"}, {3, "Max"}});
}

TEST(ORVNameTablesTest, FunctionType) {
    ExpectTable<FunctionType>({{0, "Function_wangz"}, {1, "Function_bing"}, {2, "Function_IA"}, {3, "Function_IP"},
                               {4, "Function_name"}, {5, "Function_other1"}, {6, "Function_other2"},
                               {7, "Function_other3"}});
    EXPECT_EQ(ParseORVEnum<FunctionType>("function_wangz"), std::nullopt) << "case-sensitive";
    // The last value is 7, so 8 is the first number past the end.
    EXPECT_EQ(ParseORVEnum<FunctionType>("8"), std::nullopt) << "a number that is no value";
    // The space is not trimmed: "1" parses to Function_bing, " 1" to nothing.
    EXPECT_EQ(ParseORVEnum<FunctionType>(" 1"), std::nullopt);
}

TEST(ORVNameTablesTest, AppChannel) {
    ExpectTable<AppChannel>({{0, "None"}, {1, "AppStore_GB"}, {2, "AppStore_CN"}, {3, "GooglePlay"}, {4, "DY012"},
                             {5, "GW002"}, {6, "HY003"}, {7, "OP004"}, {8, "VO005"}, {9, "XM006"}, {10, "HW007"},
                             {11, "TX008"}, {12, "TP009"}, {13, "MM010"}, {14, "ZX011"}, {15, "KS012"},
                             {16, "PJ000"}, {10000, "AndroidRoot"}});
    // 17 lies between PJ000 at 16 and AndroidRoot at 10000. Refusing it shows that a number must
    // be a listed value, not merely fall inside the range.
    EXPECT_EQ(ParseORVEnum<AppChannel>("17"), std::nullopt);
}

TEST(ORVNameTablesTest, ORVBannerAlign) {
    // The two values are not consecutive, so they cannot be left to default numbering.
    ExpectTable<ORVBannerAlign>({{10, "BannerCenterTopAlign"}, {34, "BannerCenterBottomAlign"}});
}

TEST(ORVNameTablesTest, CommonCallbackCode) {
    ExpectTable<CommonCallbackCode>(
        {{990001, "FirebaseOnlineParamGet_Succ"}, {990002, "FirebaseOnlineParamGet_Failed"}});
}

TEST(ORVNameTablesTest, ORVRVPositionName) {
    // Values 1 and 2 differ only by an underscore, RV_GetTips and RV_Get_Tips. Both must survive
    // the round trip as separate positions.
    ExpectTable<ORVRVPositionName>({{0, "RV_GetDoubleCoin"},
                                    {1, "RV_GetTips"},
                                    {2, "RV_Get_Tips"},
                                    {3, "RV_Get_Skip"},
                                    {4, "RV_Get_Revive"},
                                    {5, "RV_Get_SpecialLevel"},
                                    {6, "RV_Get_Skin"},
                                    {7, "RV_Get_Gems"},
                                    {8, "RV_MMO"},
                                    {9, "RV_Roblox_GetSkin"},
                                    {10, "RV_Roblox_DoubleSkin"},
                                    {11, "RV_Roblox_GetTask"},
                                    {12, "RV_Roblox_Get_Install"},
                                    {13, "RV_Roblox_Get_LevelClearBonus"},
                                    {14, "RV_Roblox_Get_SpecialBonus"},
                                    {15, "RV_Roblox_Get_Combo"}});
}

TEST(ORVNameTablesTest, ORVIVAdPositionName) {
    ExpectTable<ORVIVAdPositionName>({{0, "Game_Autoiv"}, {1, "IV_Success"}, {2, "IV_Fail"}, {3, "IV_Retry"},
                                      {4, "IV_NextLevel"}, {5, "IV_Back"}, {6, "IV_Roblox_Bonus"}});
}

TEST(ORVNameTablesTest, ORVNativePositionName) {
    ExpectTable<ORVNativePositionName>({{0, "Native_Stage_Success"}, {1, "Native_Stage_Fail"}});
}

TEST(ORVNameTablesTest, ORVParamKey) {
    // The numbering skips 3, 4, 7 and 8. Closing the gaps would move the later keys to other
    // numbers, and the number text of a key would then parse to a different one.
    ExpectTable<ORVParamKey>({{0, "LevelList"}, {1, "HasBlock"}, {2, "SpecialLevel"}, {5, "OnlineBasicLevels"},
                              {6, "ABTest_Group"}, {9, "Level_InterSwitch"}, {10, "SkinHideSwitch"},
                              {11, "LineIsTrigger"}, {12, "ShowReviewLevel"}, {13, "Invitable"},
                              {14, "ShareContent"}, {15, "BonusLevel"}, {16, "BonusDiamond"}, {17, "InviteCount"},
                              {18, "InviteLevel"}, {19, "BubbleDelta"}, {20, "MMOMovieSwitch"}});
}

}  // namespace
}  // namespace lg::test
