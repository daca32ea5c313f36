// The module's front to its host: forwarding, the neutral answers without a
// host, the remote readers, and the analytics events of its vocabulary.

#include <gtest/gtest.h>

#include <climits>

#include "Engine/Core/Log.h"
#include "MMO/Agent/MMOAgentManager.h"
#include "MMO/Agent/MMOInnerSDKManager.h"
#include "MMO/Data/MMOTaskHost.h"
#include "support/MMOFakeAgent.h"

namespace lg::test {
namespace {

// The front is a process-wide singleton that is given a pointer to this fixture's agent, so
// TearDown must detach it before the agent is destroyed.
class MMOAgentTest : public ::testing::Test {
protected:
    void SetUp() override { MMOAgentManager::Instance().Init(&agent); }
    void TearDown() override {
        LogCapture quiet;
        MMOAgentManager::Instance().Init(nullptr);
    }
    MMOAgentManager& Front() { return MMOAgentManager::Instance(); }
    MMOInnerSDKManager& Inner() { return MMOInnerSDKManager::Instance(); }
    std::string Last() const { return agent.journal.empty() ? std::string() : agent.journal.back(); }

    MMOFakeAgent agent;
};

TEST_F(MMOAgentTest, EveryOperationReachesTheAgentAndTheTaskRulesReadIt) {
    agent.diamond = 120;
    agent.level = 7;
    agent.config["BubbleDelta"] = "3";
    EXPECT_EQ(Front().Diamond(), 120);
    Front().SetDiamond(90);
    EXPECT_EQ(agent.diamond, 90);
    EXPECT_EQ(Front().Level(), 7);
    EXPECT_TRUE(Front().IsMMOUser());
    Front().MovieShow(true);
    Front().OverrideData();
    Front().GetBonus({1, 2}, 10);
    bool paid = false;
    Front().ShowRV("RV_Roblox_GetSkin", [&](bool p) { paid = p; });
    // The fake keeps the ad's callback until this call, so paid turns true here and not inside
    // ShowRV.
    agent.AnswerAd(true);
    Front().ShowIV("IV_Roblox_Bonus");
    Front().LogEvent("E", "K", "V");
    Front().Share("hello");
    EXPECT_TRUE(paid);
    EXPECT_EQ(agent.overrides, 1);
    // Only some operations write to the journal: SetDiamond shows in the agent's balance and
    // OverrideData in its counter.
    EXPECT_EQ(agent.journal, (std::vector<std::string>{"MovieShow true", "GetBonus 10", "ShowRV RV_Roblox_GetSkin",
                                                       "ShowIV IV_Roblox_Bonus", "Event E K=V", "Share hello"}));
    // The 90 set above plus the 10 from GetBonus.
    EXPECT_EQ(MMOTaskHost::CurrentDiamond(), 100);
    EXPECT_EQ(MMOTaskHost::CurrentLevel(), 7);
    EXPECT_EQ(MMOTaskHost::ConfigInt("BubbleDelta"), 3);
}

TEST_F(MMOAgentTest, WithoutAnAgentEveryAnswerIsNeutralAndSaysSo) {
    LogCapture log;
    // Takes away the agent that SetUp installed.
    Front().Init(nullptr);
    EXPECT_EQ(Front().Diamond(), 0);
    EXPECT_EQ(Front().Level(), 1);
    EXPECT_FALSE(Front().IsMMOUser());
    EXPECT_EQ(Front().GetConfig("BonusLevel"), "");
    int answers = 0;
    // Starts as true, so the false checked below must come from the callback. No frame is stepped,
    // so the answer has to arrive within ShowRV itself.
    bool paid = true;
    Front().ShowRV("RV_Roblox_GetSkin", [&](bool p) {
        ++answers;
        paid = p;
    });
    EXPECT_EQ(answers, 1) << "whoever waits for the ad goes on";
    EXPECT_FALSE(paid);
    Front().ShowIV("IV_Roblox_Bonus");
    Front().GetBonus({}, 5);
    // One error for each of the seven calls above: Diamond, Level, IsMMOUser, GetConfig, ShowRV,
    // ShowIV and GetBonus.
    EXPECT_GE(log.Count(LogLevel::Error), 7);
    EXPECT_TRUE(agent.journal.empty());
    EXPECT_EQ(MMOTaskHost::CurrentLevel(), 1);
}

TEST_F(MMOAgentTest, RemoteTextsReadAsWholeNumbersAndFlags) {
    struct Case {
        const char* text;
        int number;
        bool flag;
    };
    // The whole text must be one int, with outer spaces, a sign and leading zeros allowed: " 1 "
    // gives 1, but "12abc" gives 0, not 12, and 99999999999 does not fit and gives 0 too. The flag
    // is set only when the number is 1, so "2" and even "true" read as false.
    for (const Case& c : {Case{"1", 1, true}, Case{"001", 1, true}, Case{" 1 ", 1, true}, Case{"+1", 1, true},
                          Case{"true", 0, false}, Case{"2", 2, false}, Case{"", 0, false}, Case{"-7", -7, false},
                          Case{"1.0", 0, false}, Case{"99999999999", 0, false}, Case{"12abc", 0, false}}) {
        // The same key is rewritten for each case, so a reader that cached its first value would
        // fail from the second number on.
        agent.config["MMOMovieSwitch"] = c.text;
        EXPECT_EQ(Inner().GetConfigInt("MMOMovieSwitch"), c.number) << "'" << c.text << "'";
        EXPECT_EQ(Inner().GetConfigBool("MMOMovieSwitch"), c.flag) << "'" << c.text << "'";
    }
    EXPECT_EQ(Inner().GetConfigInt("NotSet"), 0);
    agent.config["ShareContent"] = "Join me: {0}";
    // The placeholder comes back as it is; reading a text does no formatting.
    EXPECT_EQ(Inner().GetConfigString("ShareContent"), "Join me: {0}");
}

TEST_F(MMOAgentTest, EachAnalyticsOperationSendsOneEventOfTheVocabulary) {
    struct Case {
        std::function<void()> send;
        const char* expected;
    };
    // Each expected line reads event name, key=value. LogInviteNum uses its first argument as the
    // key, and LogGeneralBonusRV joins the bonus name with _Show for true or _Click for false.
    // MMOBonusType(7) has no name, which leaves two spaces after "Event" and a bare _Show.
    const std::vector<Case> cases = {
        {[&] { Inner().LogRobuxAction("Robux_Enter"); }, "Event Robux_Action RobuxAction=Robux_Enter"},
        {[&] { Inner().LogUserType("With_Submit"); }, "Event User_type Usertype=With_Submit"},
        {[&] { Inner().LogUserGender("Female"); }, "Event User_Gender Gender=Female"},
        {[&] { Inner().LogInviteAction("Code_Copy"); }, "Event Invite_Action Invite=Code_Copy"},
        {[&] { Inner().LogInviteNum("Accept_Num", 3); }, "Event Invite_num Accept_Num=3"},
        {[&] { Inner().LogResultPage("Get_More"); }, "Event Result_Page Result=Get_More"},
        {[&] { Inner().LogInstallRV("Yes"); }, "Event Install_rv Install_rv=Yes"},
        {[&] { Inner().LogClaimSkin("Double_Claim"); }, "Event Claim_skin skinClaim=Double_Claim"},
        {[&] { Inner().LogRVBtnShow("RV_Roblox_Get_Combo"); }, "Event Rv_Button_Show AD=RV_Roblox_Get_Combo"},
        {[&] { Inner().LogGeneralBonusRV(MMOBonusType::LevelProgress, true); },
         "Event LevelClear_Bonus Bonus=LevelClear_Bonus_Show"},
        {[&] { Inner().LogGeneralBonusRV(MMOBonusType::PerfectPass, false); },
         "Event Stage_Combo Bonus=Stage_Combo_Click"},
        {[&] { Inner().LogGeneralBonusRV(MMOBonusType::Bubble, true); },
         "Event Special_Bonus Bonus=Special_Bonus_Show"},
        {[&] { Inner().LogGeneralBonusRV(MMOBonusType(7), true); }, "Event  Bonus=_Show"},
        {[&] { Inner().LogEvent("Roblox_Submit"); }, "Event Roblox_Submit Redeem=Yes"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the size check counts the events of this one call.
        agent.journal.clear();
        c.send();
        // An ASSERT, because the next line reads element 0 and must not run on an empty journal.
        ASSERT_EQ(agent.journal.size(), 1u) << c.expected;
        EXPECT_EQ(agent.journal[0], c.expected);
    }
}

}  // namespace
}  // namespace lg::test
