// The player record and its facade: a new player, the balance and its change
// event, skins, the single saved values, the level id rule and level orders,
// and saves that are damaged or mutated.

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "Engine/Core/Log.h"
#include "Engine/Platform/BuildInfo.h"
#include "Framework/Core/EventUtil.h"
#include "Framework/Util/RandomSource.h"
#include "Game/Data/UserData.h"
#include "Game/Data/UserInfo.h"
#include "SDK/SDKUtilityTool.h"
#include "UserInfoFixture.h"

namespace lg::test {
namespace {

// Changes the player record through UserInfo's static functions and reads it back, either at once
// or after Restart, which reopens the folder and loads the record again. The listeners, the level
// order and the skin check are process-wide, so the base fixture clears them before and after each
// test. Some tests go beneath the facade and change UserData's record or the bytes of the save
// file. Level orders come in through SdkStandIn's remote config, and a second RandomSource with
// the same seed predicts the random levels.
class UserInfoTest : public UserInfoFixture {
protected:
    // Joins the numbers with commas and no trailing one, the form the remote order uses: {3, 2, 1}
    // becomes "3,2,1", and an empty list an empty text.
    static std::string OrderText(const std::vector<int>& numbers) {
        std::string text;
        for (int n : numbers) text += (text.empty() ? "" : ",") + std::to_string(n);
        return text;
    }
};

TEST_F(UserInfoTest, ANewPlayerStartsAtTheBeginning) {
    EXPECT_EQ(UserInfo::AcquiredSkinList(), (std::vector<int>{0, 1}));
    EXPECT_EQ(UserInfo::CurSkinID(), 0);
    EXPECT_EQ(UserInfo::Key(), 0);
    EXPECT_EQ(UserInfo::CurLevelType(), LevelType::Basic);
    // The braces hold CurSelectLv, MaxPlayerLv and the type, in that order.
    for (LevelType type : kAllLevelTypes) EXPECT_EQ(UserInfo::GetLevelInfoByType(type), (LevelInfo{1, 1, type}));
    EXPECT_TRUE(UserInfo::IsSound());
    EXPECT_TRUE(UserInfo::IsShake());
    EXPECT_TRUE(UserInfo::IsNewPlyaer());
    EXPECT_EQ(UserInfo::MMOLevel(), 1);
}

TEST_F(UserInfoTest, EveryChangeIsSavedAndSurvivesARestart) {
    UserInfo::SetKey(350);
    UserInfo::SetCurSkinID(1);
    UserInfo::SetCurLevelType(LevelType::Rewards);
    LevelInfo basic = UserInfo::GetLevelInfoByType(LevelType::Basic);
    basic.CurSelectLv = 7;
    basic.MaxPlayerLv = 8;
    EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Basic).CurSelectLv, 1) << "a copy changes nothing";
    UserInfo::SetLevelInfoByType(LevelType::Basic, basic);
    UserInfo::SetIsSound(false);
    UserInfo::SetMMOLevel(9);
    UserInfo::SetIsNewPlyaer(false);
    Restart();
    EXPECT_EQ(UserInfo::Key(), 350);
    EXPECT_EQ(UserInfo::CurSkinID(), 1);
    EXPECT_EQ(UserInfo::CurLevelType(), LevelType::Rewards);
    EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Basic), (LevelInfo{7, 8, LevelType::Basic}));
    EXPECT_FALSE(UserInfo::IsSound());
    // Shake was not touched above, so its default must survive next to the changed fields.
    EXPECT_TRUE(UserInfo::IsShake());
    EXPECT_EQ(UserInfo::MMOLevel(), 9);
    EXPECT_FALSE(UserInfo::IsNewPlyaer());
}

TEST_F(UserInfoTest, TheBalanceSendsItsChange) {
    std::vector<int> got;
    // The event carries the difference, not the new balance: 0 to 200 sends 200, and 200 to 199
    // sends -1. The fallback -999999 is no difference these steps produce, so it would stand out
    // in the list.
    EventUtil::AddListener(UIEventID::Coin, EventHandlerFn::Function(&got, [&got](const EventArg& a) {
                               got.push_back(EventArgAs<int32_t>(a, -999999));
                           }));
    UserInfo::SetKey(0);  // unchanged: saved, no event
    UserInfo::SetKey(200);
    UserInfo::SetKey(199);
    EXPECT_EQ(got, (std::vector<int>{200, -1}));
    UserInfo::SetKey(INT32_MIN);
    // The true difference is 2147483647 + 2147483648 = 4294967295, too large for the int32_t the
    // event carries. The balance itself is stored exactly, as the restart shows.
    UserInfo::SetKey(INT32_MAX);
    EXPECT_EQ(got.back(), INT32_MAX) << "a change past the int range saturates";
    Restart();
    EXPECT_EQ(UserInfo::Key(), INT32_MAX);
}

TEST_F(UserInfoTest, SkinsAreOwnedOnceAndOnlyWhenTheTableKnowsThem) {
    UserInfo::AddAcquiredSkinList(1);  // owned already
    UserInfo::AddAcquiredSkinList(5);  // unknown until the skin table is installed
    EXPECT_EQ(UserInfo::AcquiredSkinList(), (std::vector<int>{0, 1}));
    // The check accepts ids 0 to 7, so 5 is added and 9 is refused.
    UserInfo::SetSkinTableCheck([](int id) { return id >= 0 && id < 8; });
    UserInfo::AddAcquiredSkinList(5);
    UserInfo::AddAcquiredSkinList(9);
    Restart();
    EXPECT_EQ(UserInfo::AcquiredSkinList(), (std::vector<int>{0, 1, 5}));

    // Empties the list beneath the facade and saves it that way; the getter then has to put the
    // two starting skins back.
    UserData::Instance().AcquiredSkinList.clear();
    UserData::Save();
    EXPECT_EQ(UserInfo::AcquiredSkinList(), (std::vector<int>{0, 1})) << "an emptied list is refilled";
    Restart();
    // Read from the record itself, since the getter refills an empty list and could not show
    // whether the refill had been saved.
    EXPECT_EQ(UserData::Instance().AcquiredSkinList, (std::vector<int>{0, 1})) << "and saved so";
}

TEST_F(UserInfoTest, AMissingLevelTypeReadsAsLevelOne) {
    // Removes the whole entry, so the getter has to make up the starting values instead of finding
    // them.
    UserData::Instance().LevelTypeInfoDic.erase(LevelType::Rewards);
    EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Rewards), (LevelInfo{1, 1, LevelType::Rewards}));
}

TEST_F(UserInfoTest, LevelIdsFollowTheTypeAndTheNumber) {
    // An id is the type's base plus the number: 100000 + 7 for Basic, 200000 + 60 for Rewards. The
    // numbers 80 and 60 are the last levels of their types.
    EXPECT_EQ(UserInfo::GetLvIDByLevelType(7, LevelType::Basic), 100007);
    EXPECT_EQ(UserInfo::GetLvIDByLevelType(80, LevelType::Basic), 100080);
    EXPECT_EQ(UserInfo::GetLvIDByLevelType(60, LevelType::Rewards), 200060);
    EXPECT_EQ(UserInfo::GetLvIDByLevelType(0, LevelType::Basic), 100001) << "below 1 counts as 1";
    EXPECT_EQ(UserInfo::GetLvIDByLevelType(-5, LevelType::Basic), 100001);
    // A number past the count picks a random level of the type, drawn from
    // the level source: seeded, the draws are known.
    UserInfo::LevelRandom().Seed(81);
    // Both sources start from the same seed and must stay in step: one id past the count takes one
    // draw. An extra draw, or the two calls in another order, would shift every later comparison.
    RandomSource expected(81);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        int id = UserInfo::GetLvIDByLevelType(81, LevelType::Basic);
        EXPECT_EQ(id, 100000 + expected.Range(1, 80));
        seen.insert(id);
        EXPECT_EQ(UserInfo::GetLvIDByLevelType(61, LevelType::Rewards), 200000 + expected.Range(1, 60));
    }
    // Guards against a source that keeps giving the same few numbers, which the equality above
    // would not notice.
    EXPECT_GT(seen.size(), 20u) << "a number past the count picks a random level";
}

TEST_F(UserInfoTest, ARandomLevelPastTheCountGoesThroughTheOrderList) {
    std::vector<int> reversed;
    for (int n = 80; n >= 1; --n) reversed.push_back(n);
    // The list has to be in place before the first id is asked for, because an order that has been
    // taken is kept.
    SdkStandIn::UseRemoteConfig(true, {{ORVParamKey::OnlineBasicLevels, OrderText(reversed)}});
    UserInfo::LevelRandom().Seed(5);
    RandomSource expected(5);
    // 200 is past the 80 Basic levels, so a position is drawn and then looked up in the list.
    // Position d of the reversed list holds 81 - d: a draw of 3 gives level 78 and id 100078.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(UserInfo::GetLvIDByLevelType(200, LevelType::Basic), 100000 + 81 - expected.Range(1, 80));
}

TEST_F(UserInfoTest, ARemoteOrderOfExactlyEightyNumbersApplies) {
    std::vector<int> reversed;
    for (int n = 80; n >= 1; --n) reversed.push_back(n);
    // The false flag stands for a config that has not arrived. Asking for an id at this point must
    // not use up the single read, or the same list could not apply below.
    SdkStandIn::UseRemoteConfig(false, {{ORVParamKey::OnlineBasicLevels, OrderText(reversed)}});
    EXPECT_EQ(UserInfo::GetLvIDByLevelType(1, LevelType::Basic), 100001) << "not consulted before it arrived";
    SdkStandIn::UseRemoteConfig(true, {{ORVParamKey::OnlineBasicLevels, OrderText(reversed)}});
    EXPECT_EQ(UserInfo::GetLvIDByLevelType(1, LevelType::Basic), 100080);
    EXPECT_EQ(UserInfo::GetLvIDByLevelType(80, LevelType::Basic), 100001);
    EXPECT_EQ(UserInfo::GetLvIDByLevelType(5, LevelType::Rewards), 200005) << "60 levels: the list does not fit";
    SdkStandIn::UseRemoteConfig(true, {{ORVParamKey::OnlineBasicLevels, "1,2,3"}});
    EXPECT_EQ(UserInfo::GetLvIDByLevelType(1, LevelType::Basic), 100080) << "read once per process";
}

TEST_F(UserInfoTest, ARemoteOrderOfAnyOtherLengthIsIgnored) {
    // The lengths lie one below and one above the 80 needed. With the lists filled with 3, an
    // order wrongly applied would turn level 9 into 100003.
    std::vector<int> seventyNine(79, 3), eightyOne(81, 3);
    for (const std::string& text : {OrderText(seventyNine), OrderText(eightyOne), std::string("x,y,,"), std::string()}) {
        // An order is read once and then kept, so it is dropped before each text to have that text
        // read afresh.
        UserInfo::ResetLevelOrderForTests();
        SdkStandIn::UseRemoteConfig(true, {{ORVParamKey::OnlineBasicLevels, text}});
        EXPECT_EQ(UserInfo::GetLvIDByLevelType(9, LevelType::Basic), 100009) << text.substr(0, 20);
    }
    // The length is right this time, but 100000 + INT32_MAX does not fit an int. The number asked
    // for is used instead, giving 100004.
    std::vector<int> huge(80, INT32_MAX);
    UserInfo::ResetLevelOrderForTests();
    SdkStandIn::UseRemoteConfig(true, {{ORVParamKey::OnlineBasicLevels, OrderText(huge)}});
    EXPECT_EQ(UserInfo::GetLvIDByLevelType(4, LevelType::Basic), 100004) << "an entry past the id range";
}

TEST_F(UserInfoTest, ReloadingRefillsTheRecordTheGameHolds) {
    // Code may keep this reference across a load, so Load has to refill the same object and not
    // replace it.
    UserData& held = UserData::Instance();
    UserInfo::SetKey(5);
    // Writes a changed copy straight to the save package. The record in memory still holds 5 until
    // Load reads the copy.
    nlohmann::json cloud = UserData::Instance();
    cloud["Key"] = 640;
    SavePackage::Default().SaveJson(UserData::RecordKey(), cloud);
    UserData::Load();
    EXPECT_EQ(&held, &UserData::Instance());
    EXPECT_EQ(held.Key, 640);
}

TEST_F(UserInfoTest, ADamagedSaveStartsANewPlayerAndIsKept) {
    // A balance other than 0 makes it visible below that the old record is gone.
    UserInfo::SetKey(77);
    WriteAll(Dir() / SavePackage::kFileName, "\x01\x02 not a save at all");
    Reopen();
    LogCapture log;
    UserData::Load();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(UserInfo::Key(), 0);
    EXPECT_EQ(UserInfo::AcquiredSkinList(), (std::vector<int>{0, 1}));
    EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Basic).CurSelectLv, 1);
    // One is the new save, the other the damaged file kept aside.
    EXPECT_EQ(Files().size(), 2u);
}

// Seeded mutations of a real save file: every load ends with a usable
// record, and a line saying so exactly when something was kept aside.
TEST_F(UserInfoTest, MutatedSaveFilesNeverBreakTheGame) {
    UserInfo::SetKey(123);
    LevelInfo basic{12, 15, LevelType::Basic};
    UserInfo::SetLevelInfoByType(LevelType::Basic, basic);
    UserInfo::IsSound();
    const std::string original = ReadAll(Dir() / SavePackage::kFileName);
    // The fixed seed repeats the same mutations on each run with the same standard library, so a
    // mutation number in a failure message can be replayed.
    std::mt19937 rng(5150);
    // Gives an index from 0 to n - 1. n must not be 0, as n - 1 would wrap round; the loop below
    // stops when the bytes are empty for this reason.
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    // JSON's punctuation, digits and the letters of true, false and null, so that many changes
    // stay close to valid JSON. The last bytes lie outside ASCII, and one of them on its own is
    // not valid UTF-8.
    const std::string alphabet = "{}[]\":,0123456789-.e truefalsnul\\\xC3\xA9\xFF";
    int damaged = 0;
    for (int i = 0; i < 300; ++i) {
        std::string bytes = original;
        // Makes one to three changes, fewer if a cut leaves nothing to change.
        for (int m = 0, count = 1 + int(pick(3)); m < count && !bytes.empty(); ++m) {
            size_t at = pick(bytes.size());
            switch (pick(4)) {
            case 0: bytes[at] = alphabet[pick(alphabet.size())]; break;
            // Near the end fewer bytes may be left than asked for; erase then stops at the end of
            // the string.
            case 1: bytes.erase(at, 1 + pick(8)); break;
            case 2: bytes.insert(at, 1, alphabet[pick(alphabet.size())]); break;
            default: bytes.resize(at);
            }
        }
        // Empties the folder, so that files kept aside in an earlier round are not counted in this
        // one.
        std::filesystem::remove_all(Dir());
        std::filesystem::create_directories(Dir());
        WriteAll(Dir() / SavePackage::kFileName, bytes);
        Reopen();
        LogCapture log;
        UserData::Load();
        UserInfo::IsSound();
        UserInfo::MMOLevel();
        int kept = 0;
        for (const std::string& f : Files()) kept += f.find(".damaged-") != std::string::npos;
        // A file kept aside is said: damaged (an error) or repaired (a warning per field).
        EXPECT_EQ(log.Contains("kept", LogLevel::Warning), kept == 1) << "mutation " << i;
        // With nothing kept aside no error may be logged, and with one file at most one.
        EXPECT_LE(log.Count(LogLevel::Error), kept) << "mutation " << i;
        EXPECT_LE(kept, 1) << "mutation " << i;
        damaged += kept;
        // The division leaves the type's digit, as in 100012 / 100000 = 1. It must come out as 1
        // whatever level number the load ended with.
        EXPECT_EQ(UserInfo::GetLvIDByLevelType(UserInfo::GetLevelInfoByType(LevelType::Basic).CurSelectLv, LevelType::Basic) / 100000, 1);
        // Comes after the log checks, so the lines of this second load are not counted in them.
        Reopen();
        UserData::Load();  // what was written back loads cleanly
    }
    EXPECT_GT(damaged, 100) << "most mutations damage the file";
    EXPECT_LT(damaged, 290) << "some leave it readable";
}

}  // namespace
}  // namespace lg::test
