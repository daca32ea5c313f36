// The module's frame screens on its real template: the main pop-up with its
// player block and parts, the top bar, help with its mail link, the toast,
// the waiting spinner and the invitation-code dialog.

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/UrlOpener.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Net/MMOAPIRequestManager.h"
#include "MMO/Net/MMORespond.h"
#include "MMO/UI/Screens/MMOUIHelp.h"
#include "MMO/UI/Screens/MMOUIInviteVerify.h"
#include "MMO/UI/Screens/MMOUIMain.h"
#include "MMO/UI/Screens/MMOUITip.h"
#include "MMO/UI/Screens/MMOUITop.h"
#include "MMO/UI/Screens/MMOUIWaiting.h"
#include "MMOScreenFixture.h"
#include "tools/rewardservice/RewardService.h"

namespace lg::test {
namespace {

// Starts each test with a registered user, the loading screen gone and the links that the screens
// open collected in `opened` in place of a real opener. It returns true, so the screens take each
// link as opened.
class MMOFrameScreensTest : public MMOScreenTest {
protected:
    void SetUp() override {
        MMOScreenTest::SetUp();
        MakeRegisteredUser();
        StartModule();
        FinishLoading();
        SetUrlOpenerForTests([this](std::string_view url) {
            opened.emplace_back(url);
            return true;
        });
    }
    // Paths start below the screen manager's object, with the screen's name first.
    SceneObject* Find(const std::string& path) { return Screens().Owner().FindChild(path); }
    // Expects the path to lead to an object with a Text and does no check of its own, so a renamed
    // node in the template breaks the test here.
    std::string TextAt(const std::string& path) { return Find(path)->GetComponent<Text>()->GetText(); }
    std::vector<std::string> opened;
};

TEST_F(MMOFrameScreensTest, TheMainPopUpShowsThePlayerAndOnePartAndItsExitLeavesOnce) {
    agent.diamond = 12345;
    Module().Enter(0);
    // Lets the opening play out before anything is read or tapped.
    Step(20);
    ASSERT_TRUE(IsOpen<MMOUIMain>() && IsOpen<MMOUITop>());
    EXPECT_TRUE(Find("MMOUIMain/Panel/TaskPart")->ActiveSelf());
    EXPECT_FALSE(Find("MMOUIMain/Panel/SkinPart")->ActiveSelf());
    EXPECT_EQ(TextAt("MMOUIMain/Panel/Player/Text_Name"), "builder_kid");
    EXPECT_EQ(TextAt("MMOUIMain/Panel/Player/Text_ID"), "") << "no login reply yet: the placeholder";
    EXPECT_TRUE(Find("MMOUIMain/Panel/Player/Mark_Male")->ActiveSelf());
    EXPECT_FALSE(Find("MMOUIMain/Panel/Player/Mark_Female")->ActiveSelf());
    // The bar shortens large amounts: 12345 is shown in thousands with one decimal.
    EXPECT_EQ(TextAt("MMOUITop/Bar/ResBar_Diamond/Text_Count"), "12.3K");

    MMORespondLogin login;
    login.orvane_id = "OV12345";
    // Puts a login reply in place without any request. The screen does not follow by itself:
    // UpdateUserInfo has to be called to show the new ID.
    MMOAPIRequestManager::Instance()->SetData(login);
    Screen<MMOUIMain>()->UpdateUserInfo();
    EXPECT_EQ(TextAt("MMOUIMain/Panel/Player/Text_ID"), "Player ID: OV12345");
    MMOUIMain& main = *Screen<MMOUIMain>();
    main.SetSex(0);
    EXPECT_TRUE(Find("MMOUIMain/Panel/Player/Mark_Female")->ActiveSelf());
    // 0 shows the female mark, and a value that stands for neither hides both.
    main.SetSex(2);
    EXPECT_FALSE(Find("MMOUIMain/Panel/Player/Mark_Male")->ActiveSelf() ||
                 Find("MMOUIMain/Panel/Player/Mark_Female")->ActiveSelf());
    main.ShowPart(1);
    EXPECT_FALSE(Find("MMOUIMain/Panel/TaskPart")->ActiveSelf());
    EXPECT_TRUE(Find("MMOUIMain/Panel/SkinPart")->ActiveSelf());

    ASSERT_TRUE(Tap("MMOUIMain/Panel/Button_Exit"));
    // The button still takes the tap while the pop-up leaves, but the exit must be counted once.
    ASSERT_TRUE(Tap("MMOUIMain/Panel/Button_Exit")) << "a second tap during the exit";
    EXPECT_FALSE(IsOpen<MMOUITop>());
    StepSeconds(0.4f);
    EXPECT_FALSE(IsOpen<MMOUIMain>());
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(MMOFrameScreensTest, HelpOpensFromBothBarsAndItsContactOpensAnEncodedMailLink) {
    Module().Enter(0);
    Step(20);
    ASSERT_TRUE(Tap("MMOUITop/Bar/Button_Help"));
    Step(20);
    ASSERT_TRUE(IsOpen<MMOUIHelp>());
    EXPECT_FALSE(TextAt("MMOUIHelp/Panel/Body/Text_Body").empty());
    ASSERT_TRUE(Tap("MMOUIHelp/Panel/Button_Contact"));
    EXPECT_EQ(opened, (std::vector<std::string>{"mailto:support@lineguard.example?subject=LineGuard"}));
    ASSERT_TRUE(Tap("MMOUIHelp/Panel/Button_Close"));
    StepSeconds(0.4f);
    EXPECT_FALSE(IsOpen<MMOUIHelp>());
    ASSERT_TRUE(Tap("MMOUIMain/Panel/Player/Button_Help"));
    EXPECT_TRUE(IsOpen<MMOUIHelp>());

    // A settings file can never smuggle a recipient, a header or a body into the link.
    EXPECT_EQ(MMOUIHelp::ContactLink("help@game.example?bcc=x@evil.example&body=hi", "Line Guard: Pro"),
              "mailto:help@game.example%3Fbcc%3Dx@evil.example%26body%3Dhi?subject=LineGuard%3APro");
    opened.clear();
    // The address is read at the tap, so emptying it now is enough, even with the screen already
    // open.
    MMOConstConfig::Instance().EMail = "";
    Screen<MMOUIHelp>()->OnClickContact();
    EXPECT_TRUE(opened.empty()) << "no address, no link";
}

TEST_F(MMOFrameScreensTest, ATipShowsForOnePointSixSecondsAndANewOneStartsAgain) {
    Module().ShowTip("not while off");
    EXPECT_FALSE(IsOpen<MMOUITip>()) << "only while the module's screens are on";
    Module().Enter(0);
    Module().ShowTip("First");
    ASSERT_TRUE(IsOpen<MMOUITip>());
    EXPECT_EQ(Screen<MMOUITip>()->Tip(), "First");
    // By now the panel has finished its rise and rests at a height of 100.
    StepSeconds(0.35f);
    EXPECT_NEAR(Find("MMOUITip/Panel")->GetComponent<RectTransform>()->AnchoredPosition().y, 100, 0.5f);
    StepSeconds(0.65f);
    // The second tip starts at 0.35 + 0.65 = 1.0 s. After 1.4 s more the first would be long over
    // (2.4 s), but the second is not. Another 0.3 s makes 1.7 s, past its own 1.6 s.
    Module().ShowTip("Second");
    EXPECT_EQ(Screen<MMOUITip>()->Tip(), "Second");
    StepSeconds(1.4f);
    EXPECT_TRUE(IsOpen<MMOUITip>()) << "the second tip has its own 1.6 s";
    StepSeconds(0.3f);
    EXPECT_FALSE(IsOpen<MMOUITip>());
}

TEST_F(MMOFrameScreensTest, TheInvitationCodeIsTrimmedASubmitOnceAndAFailureKeepsTheCode) {
    // The invitation dialog has to open for a player without access to the module too.
    agent.mmoUser = false;
    Module().PopVerifyInvitation();
    Step(20);
    ASSERT_TRUE(IsOpen<MMOUIInviteVerify>());
    EXPECT_TRUE(Find("MMOUIInviteVerify/Panel/Verify")->ActiveSelf());
    EXPECT_FALSE(Find("MMOUIInviteVerify/Panel/Result")->ActiveSelf());
    ASSERT_TRUE(Tap("MMOUIInviteVerify/Panel/Verify/Button_Submit"));
    ASSERT_TRUE(IsOpen<MMOUITip>()) << "an empty code asks for one";
    EXPECT_EQ(Screen<MMOUITip>()->Tip(), "Please enter a code.");
    EXPECT_FALSE(IsOpen<MMOUIWaiting>()) << "and sends nothing";

    // Typed with spaces around it on purpose. The path is the manager's own without its first
    // character, followed by the way to the field.
    ASSERT_TRUE(ui->TypeInto(Screens().Owner().Path().substr(1) + "/MMOUIInviteVerify/Panel/Verify/Input", "  AB12CD "));
    ASSERT_TRUE(Tap("MMOUIInviteVerify/Panel/Verify/Button_Submit"));
    StepUntil([&] { return !Screen<MMOUIInviteVerify>()->IsSubmitting(); });
    EXPECT_FALSE(IsOpen<MMOUIWaiting>());
    EXPECT_TRUE(Find("MMOUIInviteVerify/Panel/Result/Fail")->ActiveSelf()) << "the service is down: refused";
    ASSERT_TRUE(Tap("MMOUIInviteVerify/Panel/Result/Button_OK"));
    EXPECT_TRUE(Find("MMOUIInviteVerify/Panel/Verify")->ActiveSelf());
    // Trimming concerns what is sent, not the field, which keeps the spaces as typed.
    EXPECT_EQ(Find("MMOUIInviteVerify/Panel/Verify/Input")->GetComponent<InputField>()->GetText(), "  AB12CD ")
        << "the typed code is kept";
    EXPECT_FALSE(MMOUserData::Instance().HasBeenInvited());

    // An accepted code: the player is invited, the module's buttons follow, OK closes.
    int invited = 0;
    Module().OnInvited.Add(MMOModule::EventHandler::Function(&invited, [&](const std::monostate&) { ++invited; }));
    // Called directly, as no service is there to accept a code. An empty JSON object is enough of
    // a reply.
    Screen<MMOUIInviteVerify>()->OnSuccess("{}");
    EXPECT_TRUE(MMOUserData::Instance().HasBeenInvited());
    EXPECT_EQ(invited, 1);
    EXPECT_TRUE(Find("MMOUIInviteVerify/Panel/Result/Success")->ActiveSelf());
    ASSERT_TRUE(Tap("MMOUIInviteVerify/Panel/Result/Button_OK"));
    StepSeconds(0.4f);
    EXPECT_FALSE(IsOpen<MMOUIInviteVerify>());
}

TEST_F(MMOFrameScreensTest, ACodeIsSentOnceWhileItIsCheckedAndTheSpinnerCoversTheDialog) {
    UseLocalService();
    // The answer is held, so the second taps below fall while the first code
    // is still being checked (a quick answer would end the check between them).
    reward::RewardFaults slow;
    // The delay applies to the invitation request alone, so other requests are answered as usual.
    slow.api = MMOConstConfig::Instance().APISetInvite;
    slow.delayMs = 300;
    service->SetFaults(slow);
    agent.mmoUser = false;
    Module().PopVerifyInvitation();
    Step(20);
    ASSERT_TRUE(ui->TypeInto(Screens().Owner().Path().substr(1) + "/MMOUIInviteVerify/Panel/Verify/Input", " nosuch1 "));
    ASSERT_TRUE(Tap("MMOUIInviteVerify/Panel/Verify/Button_Submit"));
    // If the check were already over here, the taps below would be new submits and prove nothing,
    // so the test stops.
    ASSERT_TRUE(Screen<MMOUIInviteVerify>()->IsSubmitting());
    EXPECT_TRUE(IsOpen<MMOUIWaiting>());
    // The result is left unchecked, since the spinner lies over the button and may take the tap.
    // The direct call below gets past that cover and tests the dialog's own refusal of a second
    // submit.
    Tap("MMOUIInviteVerify/Panel/Verify/Button_Submit");
    Screen<MMOUIInviteVerify>()->OnClickSubmit();
    ASSERT_TRUE(StepUntil([&] { return !Screen<MMOUIInviteVerify>()->IsSubmitting(); }));
    int sent = 0;
    // The service's journal may hold other requests as well; those with a "code" field are the
    // invitation's.
    for (const auto& entry : service->Journal())
        if (entry.request.contains("code")) {
            ++sent;
            EXPECT_EQ(entry.request["code"], "nosuch1") << "sent trimmed";
        }
    EXPECT_EQ(sent, 1);
    EXPECT_FALSE(IsOpen<MMOUIWaiting>());
    EXPECT_TRUE(Find("MMOUIInviteVerify/Panel/Result/Fail")->ActiveSelf()) << "a code the service does not know";
}

TEST_F(MMOFrameScreensTest, TheWaitingSpinnerTurnsInRealTime) {
    // Opened through the screen manager, without entering the module: the spinner needs neither
    // Enter nor a pending request.
    Screens().OpenUI<MMOUIWaiting>();
    SceneObject* spinner = Find("MMOUIWaiting/Spinner");
    const float before = spinner->GetTransform().LocalRotation();
    StepSeconds(0.5f);
    // Half a second gives half a turn, so a full turn takes one second. The minus sign is the
    // direction, and the margin of 1 degree allows for the length of the steps.
    EXPECT_NEAR(spinner->GetTransform().LocalRotation() - before, -180, 1);
    Screens().CloseUI<MMOUIWaiting>();
}

}  // namespace
}  // namespace lg::test
