// Inviting and being invited end to end, with several players on the local
// reward service: the player's own code shown, copied and shared; friends
// entering it (the waiting screen over the dialog meanwhile) and playing up
// to the required level; the invitation block, its progress list and the
// ticker counting them; the redeem. Then the rules that keep the counts
// honest: no count from a reply that never came, no division by a zero
// count, remote texts shown as they are.

#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Platform/Clipboard.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"
#include "Engine/Net/HttpSystem.h"
#include "MMO/Core/MMOInputText.h"
#include "MMO/Core/MMOUtils.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Net/MMOAPIRequestManager.h"
#include "MMO/Net/MMORespond.h"
#include "MMO/UI/Parts/MMOInviteTask.h"
#include "MMO/UI/Parts/MMOTaskList.h"
#include "MMO/UI/Screens/MMOTaskNotices.h"
#include "MMO/UI/Screens/MMOUIInvite.h"
#include "MMO/UI/Screens/MMOUIInviteVerify.h"
#include "MMO/UI/Screens/MMOUIWaiting.h"
#include "MMOPartsFixture.h"
#include "support/RewardServiceKit.h"

namespace lg::test {
namespace {

class MMOInviteScreensTest : public MMOPartsTest {
protected:
    static constexpr const char* kInvite = "MMOUIMain/Panel/TaskPart/List/Content/Invite/";
    static constexpr const char* kVerify = "MMOUIInviteVerify/Panel/";

    std::string MyCode() {
        std::optional<MMORespondLogin> login = MMOAPIRequestManager::Instance()->GetData<MMORespondLogin>();
        return login ? login->invite_code : std::string();
    }
    std::string MyID() {
        std::optional<MMORespondLogin> login = MMOAPIRequestManager::Instance()->GetData<MMORespondLogin>();
        return login ? login->orvane_id : std::string();
    }
    /// A friend who is not a module user starts the game, enters `pCode`
    /// through the game's invitation button and plays up to `pLevel`.
    /// Returns the friend's player id.
    std::string FriendJoins(const std::string& pName, const std::string& pCode, int pLevel) {
        SwitchPlayer(pName);
        agent.mmoUser = false;
        agent.level = 1;
        Start();
        const std::string id = MyID();
        EXPECT_FALSE(Module().IsAccessible());
        Module().PopVerifyInvitation();
        StepSeconds(0.4f);
        EXPECT_TRUE(Type(std::string(kVerify) + "Verify/Input", "  " + pCode + " "));
        // The service takes its time: the waiting screen covers the dialog meanwhile.
        reward::RewardFaults slow;
        slow.api = "set_invite";
        slow.delayMs = 400;
        service->SetFaults(slow);
        EXPECT_TRUE(Tap(std::string(kVerify) + "Verify/Button_Submit"));
        EXPECT_TRUE(IsOpen<MMOUIWaiting>());
        EXPECT_TRUE(Tap(std::string(kVerify) + "Button_Close"));
        EXPECT_TRUE(Tap(std::string(kVerify) + "Verify/Button_Submit"));
        StepSeconds(0.2f);
        EXPECT_TRUE(IsOpen<MMOUIInviteVerify>()) << "the close under the waiting screen was not reached";
        EXPECT_TRUE(StepUntil([&] { return !Screen<MMOUIInviteVerify>()->IsSubmitting(); }));
        service->ClearFaults();
        EXPECT_FALSE(IsOpen<MMOUIWaiting>());
        EXPECT_TRUE(IsShown(std::string(kVerify) + "Result/Success")) << pName;
        EXPECT_TRUE(Tap(std::string(kVerify) + "Result/Button_OK"));
        StepSeconds(0.4f);
        EXPECT_FALSE(IsOpen<MMOUIInviteVerify>());
        EXPECT_TRUE(MMOUserData::Instance().HasBeenInvited());
        EXPECT_TRUE(Module().IsAccessible());
        // Levels passed: the module reports the level at each level end.
        agent.level = pLevel;
        bool over = false;
        Module().EndGame([&](bool) { over = true; }, false);
        EXPECT_TRUE(StepUntil([&] { return over && HttpSystem::Current()->InFlight() == 0; }));
        return id;
    }
    std::string Shown(const std::string& path) { return TextAt(std::string(kInvite) + path); }
    /// `pCount` players who entered `pCode` on the service, straight through its protocol, at the given levels.
    void FriendsOnTheService(const std::string& pCode, const std::vector<int>& pLevels) {
        for (size_t i = 0; i < pLevels.size(); ++i) {
            const nlohmann::json user{{"uid", "friend-" + std::to_string(i)}, {"gameID", "com.lineguard.game"}};
            ASSERT_EQ(RawCall(*service, "login", user).status, 200);
            nlohmann::json invite = user;
            invite["code"] = pCode;
            ASSERT_EQ(RawCall(*service, "set_invite", invite).envelope.value("status", 0), 1);
            if (pLevels[i] == 0) continue;
            nlohmann::json level = user;
            level["level"] = std::to_string(pLevels[i]);
            ASSERT_EQ(RawCall(*service, "set_level", level).status, 200);
        }
    }
    float TickerAt() { return Find(std::string(kTasks) + "Ticker/Window")->GetComponent<ScrollView>()->VerticalNormalized(); }
};

TEST_F(MMOInviteScreensTest, MoreThanSixFriendsScrollByInTheTickerAndSixStandStill) {
    MakeRegisteredUser();
    Start();
    FriendsOnTheService(MyCode(), {3, 0, 12, 4, 5, 6, 7, 8, 9, 10});
    Restart();
    Start();
    Enter(0);
    const std::string ticker = Tasks().TickerText();
    EXPECT_EQ(std::count(ticker.begin(), ticker.end(), '\n'), 9);
    EXPECT_NE(ticker.find(" joined with your code\n"), std::string::npos) << "a friend still at level 0";
    EXPECT_EQ(Find(std::string(kTasks) + "Ticker/Window/Text")->GetComponent<RectTransform>()->Size().y, 410.0f);
    EXPECT_TRUE(Tasks().IsTickerMoving());
    ASSERT_TRUE(StepUntil([] { return HttpSystem::Current()->InFlight() == 0; }));  // the opening's progress reply is in
    Tasks().RefreshProgress();  // from the top, as a new reply starts it
    EXPECT_FLOAT_EQ(TickerAt(), 0.0f);
    StepSeconds(3.0f);
    EXPECT_NEAR(TickerAt(), 0.5f, 0.02f);
    StepSeconds(3.1f);
    EXPECT_NEAR(TickerAt(), 1.0f, 0.01f);  // at the bottom after (10 - 6) x 1.5 s
    StepSeconds(2.8f);
    EXPECT_NEAR(TickerAt(), 1.0f, 0.01f);  // a pause of 3 s
    StepSeconds(0.5f);
    EXPECT_LT(TickerAt(), 0.2f);  // and again from the top
    // Another opening starts one ticker, not a second one beside it.
    Module().Enter(0);
    StepSeconds(0.1f);
    EXPECT_LT(TickerAt(), 0.05f);

    // Six friends fit: the ticker stands still.
    SwitchPlayer("e");
    MakeRegisteredUser();
    Start();
    FriendsOnTheService(MyCode(), {});
    for (int i = 0; i < 6; ++i) {
        const nlohmann::json user{{"uid", "six-" + std::to_string(i)}, {"gameID", "com.lineguard.game"}};
        RawCall(*service, "login", user);
        nlohmann::json invite = user;
        invite["code"] = MyCode();
        RawCall(*service, "set_invite", invite);
    }
    Restart();
    Start();
    Enter(0);
    EXPECT_FALSE(Tasks().IsTickerMoving());
    EXPECT_EQ(Find(std::string(kTasks) + "Ticker/Window/Text")->GetComponent<RectTransform>()->Size().y, 246.0f);
}

TEST_F(MMOInviteScreensTest, FriendsEnterThePlayersCodeReachTheLevelAndTheRewardIsRedeemed) {
    MakeRegisteredUser();
    Start();
    const std::string code = MyCode();
    ASSERT_EQ(code.size(), 6u);
    Enter(0);
    EXPECT_EQ(Shown("Text_Progress"), "0/2");
    EXPECT_EQ(Shown("Text_Desc1"), "Invite 2 friends");
    EXPECT_EQ(Shown("Text_Desc2"), "Each friend reaches level 10");
    EXPECT_TRUE(IsShown(std::string(kTasks) + "Ticker/EmptyTip"));

    // The player's own code: shown, on the clipboard, and shared.
    ASSERT_TRUE(Tap(std::string(kInvite) + "Open/Button_Share"));
    StepSeconds(0.4f);
    ASSERT_TRUE(IsOpen<MMOUIInviteCode>());
    EXPECT_EQ(TextAt("MMOUIInviteCode/Frame/Code/Text_Code"), code);
    EXPECT_EQ(Clipboard::GetText(), code);
    ASSERT_TRUE(Tap("MMOUIInviteCode/Frame/Button_Share"));
    EXPECT_EQ(agent.Count("Share Play Line Guard with me! My code: " + code), 1);
    EXPECT_EQ(agent.Count("Event Invite_Action Invite=Code_Copy"), 1);
    EXPECT_EQ(agent.Count("Event Invite_Action Invite=Code_Share"), 1);

    // Three friends: two reach level 10, one stays at 5.
    const std::string b = FriendJoins("b", code, 12);
    const std::string c = FriendJoins("c", code, 5);
    const std::string d = FriendJoins("d", code, 10);

    // Back to the player: the block counts the two, the redeem is offered.
    SwitchPlayer("a");
    MakeRegisteredUser();
    agent.mmoUser = true;
    Start();
    Enter(0);
    EXPECT_EQ(Shown("Text_Progress"), "2/2");
    EXPECT_FLOAT_EQ(Find(std::string(kInvite) + "Bar/Fill")->GetComponent<Image>()->FillAmount(), 1.0f);
    EXPECT_TRUE(IsShown(std::string(kInvite) + "Redeem"));
    EXPECT_FALSE(IsShown(std::string(kInvite) + "Open"));
    // The ticker lists the three by masked id, in the order they joined.
    const std::string ticker = Tasks().TickerText();
    EXPECT_EQ(ticker, MMOUtils::GetMaskedID(b) + " is at level 12\n" + MMOUtils::GetMaskedID(c) + " is at level 5\n" +
                          MMOUtils::GetMaskedID(d) + " is at level 10");
    EXPECT_FALSE(IsShown(std::string(kTasks) + "Ticker/EmptyTip"));

    // The progress list: one row each, the two who count marked.
    MMOInviteTask* block = Find(std::string(kInvite).substr(0, std::string(kInvite).size() - 1))->GetComponent<MMOInviteTask>();
    block->OnClickProgress();
    StepSeconds(0.4f);
    ASSERT_TRUE(IsOpen<MMOUIInviteProgress>());
    EXPECT_EQ(TextAt("MMOUIInviteProgress/Frame/Text_Progress"), "2/2");
    SceneObject* rows = Find("MMOUIInviteProgress/Frame/List/Content");
    ASSERT_EQ(rows->ChildCount(), 3u);
    std::vector<bool> reached;
    for (size_t i = 0; i < 3; ++i) reached.push_back(rows->Child(i)->FindChild("Reached")->ActiveSelf());
    EXPECT_EQ(reached, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(rows->Child(1)->FindChild("Text_Progress")->GetComponent<Text>()->GetText(), "5/10");
    Tap("MMOUIInviteProgress/Frame/Button_Close");
    StepSeconds(0.4f);

    // The redeem: the notice, the record gone, the done block; a second tap takes nothing.
    ASSERT_TRUE(Tap(std::string(kInvite) + "Redeem/Button_Redeem"));
    EXPECT_TRUE(IsOpen<MMOUIRedeemDone>());
    block->OnClickRedeem();
    EXPECT_TRUE(MMOUserData::Instance().HasFinishedTaskOfType(MMOTaskType::InviteUsers));
    EXPECT_EQ(MMOUserData::Instance().TaskFinishList().size(), 1u);
    EXPECT_TRUE(IsShown(std::string(kInvite) + "Done"));
    EXPECT_FALSE(IsShown(std::string(kInvite) + "Redeem"));
}

TEST_F(MMOInviteScreensTest, ARefusedCodeGoesBackWithTheCodeKeptAndTheRightOneIsAccepted) {
    MakeRegisteredUser();
    Start();
    const std::string code = MyCode();
    SwitchPlayer("b");
    agent.mmoUser = false;
    Start();
    Module().PopVerifyInvitation();
    StepSeconds(0.4f);
    // Its own code, and a pasted page: refused; the typed text is cut to the field's limit.
    ASSERT_TRUE(Type(std::string(kVerify) + "Verify/Input", MyCode()));
    ASSERT_TRUE(Tap(std::string(kVerify) + "Verify/Button_Submit"));
    ASSERT_TRUE(StepUntil([&] { return !Screen<MMOUIInviteVerify>()->IsSubmitting(); }));
    EXPECT_TRUE(IsShown(std::string(kVerify) + "Result/Fail"));
    ASSERT_TRUE(Tap(std::string(kVerify) + "Result/Button_OK"));
    EXPECT_TRUE(IsShown(std::string(kVerify) + "Verify"));
    InputField* field = Find(std::string(kVerify) + "Verify/Input")->GetComponent<InputField>();
    EXPECT_EQ(field->GetText(), MyCode());
    field->SetText("");
    ASSERT_TRUE(Type(std::string(kVerify) + "Verify/Input", std::string(40, 'Z')));
    EXPECT_EQ(field->GetText().size(), size_t(MMOInputText::kCodeMaxLength));
    field->SetText(code);
    ASSERT_TRUE(Tap(std::string(kVerify) + "Verify/Button_Submit"));
    ASSERT_TRUE(StepUntil([&] { return !Screen<MMOUIInviteVerify>()->IsSubmitting(); }));
    EXPECT_TRUE(IsShown(std::string(kVerify) + "Result/Success"));
    EXPECT_TRUE(MMOUserData::Instance().HasBeenInvited());
}

TEST_F(MMOInviteScreensTest, AFinishedInvitationStaysFinishedUntilTheServiceAnswers) {
    MakeRegisteredUser();
    agent.mmoUser = true;
    // The service is down this time: no progress reply arrives.
    service.reset();
    MMOUserData& data = MMOUserData::Instance();
    data.CheckTask();
    const MMOTaskRecord* invite = nullptr;
    for (const MMOTaskRecord& r : data.TaskRecordList())
        if (r.TaskID == MMOInviteTask::kTaskID) invite = &r;
    ASSERT_TRUE(invite);
    const int target = invite->TargetNum;
    data.SetTaskValue(invite->RecordKey(), target);  // counted from an earlier reply
    StartModule();
    FinishLoading();
    Enter(0);
    EXPECT_TRUE(IsShown(std::string(kInvite) + "Redeem"));
    const MMOTaskRecord* still = nullptr;
    for (const MMOTaskRecord& r : data.TaskRecordList())
        if (r.TaskID == MMOInviteTask::kTaskID) still = &r;
    ASSERT_TRUE(still);
    EXPECT_EQ(data.GetTaskValue(still->RecordKey()), target);
}

TEST_F(MMOInviteScreensTest, ZeroCountsFillNothingAndRemoteTextsAreShownAsWritten) {
    agent.config["InviteCount"] = "0";
    agent.config["InviteLevel"] = "0";
    agent.config["ShareContent"] = "{1} 100% {{0}} code {0}";
    MakeRegisteredUser();
    Start();
    Enter(0);
    EXPECT_EQ(Shown("Text_Progress"), "0/0");
    EXPECT_FLOAT_EQ(Find(std::string(kInvite) + "Bar/Fill")->GetComponent<Image>()->FillAmount(), 0.0f);
    ASSERT_TRUE(Tap(std::string(kInvite) + "Open/Button_Share"));
    StepSeconds(0.4f);
    ASSERT_TRUE(Tap("MMOUIInviteCode/Frame/Button_Share"));
    EXPECT_EQ(agent.Count("Share {1} 100% {" + MyCode() + "} code " + MyCode()), 1);
}

}  // namespace
}  // namespace lg::test
