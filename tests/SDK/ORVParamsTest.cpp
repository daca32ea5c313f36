// Remote configuration: every key's built-in default under its value name,
// what each read hands the native side, and what the getters answer when
// the native side has a value, has none (it echoes the default) and fails.

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "SDK/Bridge/ORVNativeNames.h"
#include "SDK/ORVParamKey.h"
#include "SDK/ORVSDKManager.h"
#include "SDK/ORVSDKNative.h"
#include "SDK/SDKUtilityTool.h"
#include "support/SdkStandIn.h"
#include "support/TempDataDir.h"

namespace lg::test {
namespace {

using N = ORVNativeNames;

// Reads the defaults table directly, with no SDK started, so it covers the table apart from the
// native reads tested further down.
TEST(ORVParamsTest, EveryKeyHasADefaultUnderItsValueName) {
    const auto& params = ORVParams::defaultParams();
    // Stops the test on a wrong size, because front() and back() below are undefined on an empty
    // list.
    ASSERT_EQ(params.size(), 17u);
    EXPECT_EQ(params.front().first, "LevelList");
    EXPECT_EQ(params.back().first, "MMOMovieSwitch");
    EXPECT_EQ(ORVParamKeyName(ORVParamKey::ShowReviewLevel), "ShowReviewLevel");
    EXPECT_EQ(ORVParams::DefaultText("BonusDiamond"), "5000");
    // An unknown key gives an empty text instead of failing.
    EXPECT_EQ(ORVParams::DefaultText("NotAKey"), "");
    EXPECT_FALSE(ORVParams::DefaultText("ShareContent").empty()) << "from Settings/ORVParams";
    // The share text has to keep its "{0}" marker.
    EXPECT_NE(ORVParams::DefaultText("ShareContent").find("{0}"), std::string::npos);
}

class RemoteConfigTest : public TempDataDirTest {
protected:
    void SetUp() override {
        TempDataDirTest::SetUp();
        standIn = &SdkStandIn::Install();
        // The defaults are copied at the SDK's start.
        SDKUtilityTool::InitSDK([] {});
    }
    void TearDown() override {
        SdkStandIn::Uninstall();
        TempDataDirTest::TearDown();
    }
    RecordingNativeSdk& Sdk() { return standIn->Sdk(); }
    /// The default the last read of `method` handed over.
    std::string SentDefault(const char* method) {
        auto calls = Sdk().CallsOf(method);
        // Argument 0 is the key and argument 1 the default. With no call recorded, "(none)" makes
        // the comparison fail readably where back() on an empty list would be undefined.
        return calls.empty() ? "(none)" : calls.back().args[1].Describe();
    }
    SdkStandIn* standIn = nullptr;
};

TEST_F(RemoteConfigTest, TheDefaultsTableOfEveryKey) {
    struct Row {
        ORVParamKey key;
        int asInt;              // GetIntByOnline with no remote value
        const char* intSent;    // the default an integer read hands over
        bool asFlag;            // GetBoolByOnline (only 1 is on)
        const char* asText;     // GetStringByOnline; null: the settings text
    };
    // SpecialLevel shows how the columns differ: its default 4 reads as the integer 4 and the text
    // "4", yet asFlag is false because only 1 is on. SkinHideSwitch, with 1, is the one row whose
    // flag is true.
    const Row rows[] = {
        {ORVParamKey::LevelList, 0, "i32:0", false, nullptr},
        {ORVParamKey::HasBlock, 0, "i32:0", false, "0"},
        {ORVParamKey::SpecialLevel, 4, "i32:4", false, "4"},
        {ORVParamKey::OnlineBasicLevels, 0, "i32:0", false, ""},
        {ORVParamKey::ABTest_Group, 0, "i32:0", false, "0"},
        {ORVParamKey::Level_InterSwitch, 2, "i32:2", false, "2"},
        {ORVParamKey::SkinHideSwitch, 1, "i32:1", true, "1"},
        {ORVParamKey::LineIsTrigger, 0, "i32:0", false, "0"},
        {ORVParamKey::ShowReviewLevel, 6, "i32:6", false, "6"},
        {ORVParamKey::Invitable, 0, "i32:0", false, "0"},
        {ORVParamKey::ShareContent, 0, "i32:0", false, nullptr},
        {ORVParamKey::BonusLevel, 0, "i32:0", false, nullptr},
        {ORVParamKey::BonusDiamond, 5000, "i32:5000", false, "5000"},
        {ORVParamKey::InviteCount, 20, "i32:20", false, "20"},
        {ORVParamKey::InviteLevel, 20, "i32:20", false, "20"},
        {ORVParamKey::BubbleDelta, 3, "i32:3", false, "3"},
        {ORVParamKey::MMOMovieSwitch, 0, "i32:0", false, "0"},  // no debug panel in this run
    };
    // A key added to the defaults without a row here fails at this point.
    ASSERT_EQ(std::size(rows), ORVParams::defaultParams().size());
    for (const Row& r : rows) {
        const std::string name = ORVParamKeyName(r.key);
        SCOPED_TRACE(name);
        EXPECT_EQ(SDKUtilityTool::GetIntByOnline(r.key), r.asInt);
        // Checked straight after the integer read, because SentDefault looks at the latest call of
        // the method.
        EXPECT_EQ(SentDefault(N::kGetConfigInt), r.intSent);
        EXPECT_EQ(Sdk().CallsOf(N::kGetConfigInt).back().args[0].Describe(), "text:" + name) << "by value name";
        EXPECT_EQ(SDKUtilityTool::GetBoolByOnline(r.key), r.asFlag);
        const std::string text = SDKUtilityTool::GetStringByOnline(r.key);
        EXPECT_EQ(text, r.asText ? std::string(r.asText) : ORVParams::DefaultText(name)) << "null: the settings text";
        // The manager's flag read is looser than GetBoolByOnline: for SpecialLevel's 4 it answers
        // true where the other answers false.
        EXPECT_EQ(ORVSDKManager::Instance()->GetConfigBool(r.key), r.asInt != 0) << "a flag read: not 0";
    }
    EXPECT_FLOAT_EQ(SDKUtilityTool::GetFloatByOnline(ORVParamKey::BonusDiamond), 5000.0f);
    // The default text of this key does not parse as a number, and the float read then gives 0
    // instead of failing.
    EXPECT_EQ(SDKUtilityTool::GetFloatByOnline(ORVParamKey::LevelList), 0.0f) << "a list is no number";
}

TEST_F(RemoteConfigTest, TheNativeSidesValueWinsAndOnlyTheValueOneIsOn) {
    Sdk().SetRemote("ShowReviewLevel", int32_t(9));
    Sdk().SetRemote("OnlineBasicLevels", "3,2,1");
    // Set as a text, so the float read below has to parse it to get 2.5.
    Sdk().SetRemote("BubbleDelta", "2.5");
    EXPECT_EQ(SDKUtilityTool::GetIntByOnline(ORVParamKey::ShowReviewLevel), 9);
    EXPECT_EQ(SentDefault(N::kGetConfigInt), "i32:6") << "the default still goes with the read";
    EXPECT_EQ(SDKUtilityTool::GetStringByOnline(ORVParamKey::OnlineBasicLevels), "3,2,1");
    EXPECT_FLOAT_EQ(SDKUtilityTool::GetFloatByOnline(ORVParamKey::BubbleDelta), 2.5f);
    // 2 and -1 are the telling values: a plain test for non-zero would turn both on.
    for (auto [value, on] : {std::pair{1, true}, {2, false}, {0, false}, {-1, false}}) {
        Sdk().SetRemote("LineIsTrigger", int32_t(value));
        EXPECT_EQ(SDKUtilityTool::GetBoolByOnline(ORVParamKey::LineIsTrigger), on) << value;
    }
}

TEST_F(RemoteConfigTest, AFailingNativeSideAnswersTheFailureValuesAndTheTextDefault) {
    LogCapture log;
    // Makes all three config reads throw, so the expectations below show what each getter falls
    // back to.
    for (const char* method : {N::kGetConfigInt, N::kGetConfigBool, N::kGetConfigString}) Sdk().ThrowOn(method);
    // A failed integer read gives 0 and not the default of 5000. Callers cannot tell it from a
    // real 0.
    EXPECT_EQ(SDKUtilityTool::GetIntByOnline(ORVParamKey::BonusDiamond), 0);
    // This key's default is 1, so false here is the failure value and not the default.
    EXPECT_FALSE(ORVSDKManager::Instance()->GetConfigBool(ORVParamKey::SkinHideSwitch));
    EXPECT_EQ(SDKUtilityTool::GetStringByOnline(ORVParamKey::BonusDiamond), "5000") << "a text: its default";
    EXPECT_EQ(SDKUtilityTool::GetStringByOnline(ORVParamKey::ShareContent), ORVParams::DefaultText("ShareContent"));
    // A null answer is no text either.
    Sdk().ThrowOn(N::kGetConfigString, false);
    // The call now succeeds but returns null. That takes a different path from a throw, and must
    // still end in the default text.
    Sdk().Answer(N::kGetConfigString, NativeValue::Null());
    Sdk().SetRemote("BonusLevel", NativeValue::Null());
    EXPECT_EQ(SDKUtilityTool::GetStringByOnline(ORVParamKey::BonusLevel), ORVParams::DefaultText("BonusLevel"));
    // The four are the integer read, the flag read and the two text reads that threw. The null
    // answer adds no error line.
    EXPECT_EQ(log.Count(LogLevel::Error), 4) << "one line per failed call";
}

TEST_F(RemoteConfigTest, ValuesAreNeverLoggedOnlyKeys) {
    Sdk().SetRemote("ShareContent", "secret-share-text");
    LogCapture log;
    // Lowered so that debug lines are captured too. Otherwise the checks for absent values could
    // pass merely because nothing was written.
    Log::SetMinLevel(LogLevel::Debug);
    SDKUtilityTool::GetStringByOnline(ORVParamKey::ShareContent);
    SDKUtilityTool::GetIntByOnline(ORVParamKey::BonusDiamond);
    // Puts the level back before the checks, since it is global and would carry over into later
    // tests.
    Log::SetMinLevel(LogLevel::Info);
    // Shows that the reads did log something, which gives the negative checks below their meaning.
    EXPECT_TRUE(log.Contains("ShareContent"));
    EXPECT_FALSE(log.Contains("secret-share-text"));
    EXPECT_FALSE(log.Contains("5000"));
    EXPECT_FALSE(log.Contains(ORVParams::DefaultText("ShareContent")));
}

TEST_F(RemoteConfigTest, BeforeTheSdkStartsEveryDefaultIsBlank) {
    // A separate object from the one started in SetUp, so its defaults have not been copied yet.
    ORVSDKNative fresh;
    EXPECT_EQ(fresh.GetConfigDefaultValue("BonusDiamond"), "");
    // Copies the defaults in. Before this call even a known key reads as blank, so it has to run
    // ahead of any read that relies on a default.
    fresh.SetOnlineConfigInit();
    EXPECT_EQ(fresh.GetConfigDefaultValue("BonusDiamond"), "5000");
    EXPECT_EQ(fresh.GetConfigDefaultValue("NoSuchKey"), "");
    EXPECT_EQ(fresh.DefaultConfigs().size(), ORVParams::defaultParams().size());
}

}  // namespace
}  // namespace lg::test
