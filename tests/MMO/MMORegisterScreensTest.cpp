// Registration with a Roblox user name through the real pop-ups, with the
// local reward service: the first registration offered at a level start
// (refused while empty, taken once, then the tutorial), put off for good,
// and the profile round trip (the name and the gender saved, the name sent
// only when it changed, and the service's account holding it at the next
// login).

#include <gtest/gtest.h>

#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "MMO/Core/MMOInputText.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Net/MMOAPIRequestManager.h"
#include "MMO/Net/MMORespond.h"
#include "MMO/UI/Screens/MMOUIGuide.h"
#include "MMO/UI/Screens/MMOUIMain.h"
#include "MMO/UI/Screens/MMOUIRegister.h"
#include "MMO/UI/Screens/MMOUITip.h"
#include "MMOPartsFixture.h"
#include "support/RewardServiceKit.h"

namespace lg::test {
namespace {

// The tests compare up to three places: the module's own record, the requests the service
// received, and the account it returns at a new login.
class MMORegisterScreensTest : public MMOPartsTest {
protected:
    // Both paths start under the module's canvas, as Tap and Find expect, and end in a slash so a
    // child's name can be appended.
    static constexpr const char* kFirst = "MMOUIFirstFill/Frame/";
    static constexpr const char* kFill = "MMOUIFill/Frame/";

    // Reads the service's journal, so it lists what arrived, in order, and not what the module
    // meant to send. A request without a name is kept as an empty entry and still spoils a
    // comparison.
    std::vector<std::string> SentNames() {
        std::vector<std::string> names;
        for (const reward::RewardJournalEntry& e : service->Journal())
            if (e.api == "SetRobloxID") names.push_back(e.request.value("robloxId", ""));
        return names;
    }
    /// The name the service's account holds, from a fresh login.
    std::string AccountName() {
        // The restart drops the login held in memory, so the name read below comes from a new
        // reply. It also ends the running game, so screens and fields fetched before the call must
        // not be used after it. "<no login>" tells a failed login apart from an account with an
        // empty name.
        Restart();
        Start();
        std::optional<MMORespondLogin> login = MMOAPIRequestManager::Instance()->GetData<MMORespondLogin>();
        return login ? login->roblox_id : "<no login>";
    }
    // Gives an empty text when no tip is open, so a missing tip fails the comparison without
    // touching a closed screen.
    std::string Tip() { return IsOpen<MMOUITip>() ? Screen<MMOUITip>()->Tip() : std::string(); }
};

TEST_F(MMORegisterScreensTest, TheFirstRegistrationIsRefusedEmptyTakenOnceAndTheTutorialFollows) {
    agent.mmoUser = true;
    Start();  // a module user who never registered: the level start offers it
    ASSERT_TRUE(IsOpen<MMOUIFirstFill>());
    EXPECT_EQ(Find(std::string(kFirst) + "Input_Name")->GetComponent<InputField>()->GetText(), "");

    ASSERT_TRUE(Tap(std::string(kFirst) + "Button_Submit"));
    EXPECT_EQ(Tip(), "Please enter your Roblox user name.");
    // Spaces are dropped from a name, so three of them count as empty: the pop-up stays, and
    // neither the service nor the record gets anything.
    ASSERT_TRUE(Type(std::string(kFirst) + "Input_Name", "   "));
    ASSERT_TRUE(Tap(std::string(kFirst) + "Button_Submit"));
    EXPECT_TRUE(IsOpen<MMOUIFirstFill>());
    EXPECT_TRUE(SentNames().empty());
    EXPECT_FALSE(MMOUserData::Instance().HasRegistered());

    // The spaces of the last try are removed first, so the field holds only what is typed next.
    // "builder kid" is then stored as "builderkid".
    Find(std::string(kFirst) + "Input_Name")->GetComponent<InputField>()->SetText("");
    ASSERT_TRUE(Type(std::string(kFirst) + "Input_Name", "builder kid"));
    ASSERT_TRUE(Tap(std::string(kFirst) + "Button_Submit"));
    // Called directly, without a tap, because the pop-up is already on its way out. Both calls
    // must be ignored: a second submit would send the name and log the event again, and a late
    // "later" would mark the tutorial as finished.
    Screen<MMOUIFirstFill>()->OnClickSubmit();  // a second submit of the same opening
    Screen<MMOUIFirstFill>()->OnClickLater();
    EXPECT_EQ(MMOUserData::Instance().Username(), "builderkid");
    EXPECT_TRUE(MMOUserData::Instance().HasFirstSubmitted());
    EXPECT_FALSE(MMOUserData::Instance().IsGuideFinished());
    EXPECT_TRUE(IsOpen<MMOUIGuide>()) << "the tutorial opens at once";
    // The request travels in real time, so the journal is polled. The 0.4 seconds that follow let
    // the pop-up close and give a second request the chance to show up before the names are
    // counted.
    ASSERT_TRUE(StepUntil([&] { return !SentNames().empty(); }));
    StepSeconds(0.4f);
    EXPECT_FALSE(IsOpen<MMOUIFirstFill>());
    EXPECT_EQ(SentNames(), std::vector<std::string>{"builderkid"});
    EXPECT_EQ(agent.Count("Event Roblox_Submit Redeem=Yes"), 1);
    // Comes last because it restarts the game.
    EXPECT_EQ(AccountName(), "builderkid");
}

TEST_F(MMORegisterScreensTest, PuttingItOffEndsTheTutorialForGoodAndLeavesThePlayerUnregistered) {
    agent.mmoUser = true;
    Start();
    ASSERT_TRUE(IsOpen<MMOUIFirstFill>());
    ASSERT_TRUE(Tap(std::string(kFirst) + "Button_Later"));
    // A submit after the player has put it off must not register them, even though the pop-up has
    // not finished closing.
    Screen<MMOUIFirstFill>()->OnClickSubmit();
    StepSeconds(0.4f);
    EXPECT_FALSE(IsOpen<MMOUIFirstFill>());
    EXPECT_FALSE(IsOpen<MMOUIGuide>());
    EXPECT_TRUE(MMOUserData::Instance().IsGuideFinished());
    EXPECT_FALSE(MMOUserData::Instance().HasRegistered());
    EXPECT_EQ(Module().OnCount(), 0);
    // A later level start must go straight through: the callback runs exactly once within one
    // step, and neither the registration nor the tutorial is offered again.
    int started = 0;
    Module().StartGame([&] { ++started; });
    Step();
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(IsOpen<MMOUIFirstFill>());
    EXPECT_FALSE(IsOpen<MMOUIGuide>());
}

// Two edits in a row, one changing only the gender and one only the name, show that the name is
// sent because it changed and not because the form was submitted.
TEST_F(MMORegisterScreensTest, TheProfileSavesNameAndGenderAndSendsTheNameOnlyWhenItChanged) {
    MakeRegisteredUser();
    Start();
    Enter(0);
    ASSERT_TRUE(Tap("MMOUIMain/Panel/Player/Button_Edit"));
    StepSeconds(0.4f);
    ASSERT_TRUE(IsOpen<MMOUIFill>());
    EXPECT_EQ(Find(std::string(kFill) + "Input_Name")->GetComponent<InputField>()->GetText(), "builder_kid");
    // The chosen gender is the one whose mark is not grey, so exactly one of the two must be grey
    // at a time.
    auto grey = [&](const char* choice) {
        return Find(std::string(kFill) + choice + "/Choice/Mark")->GetComponent<Image>()->Grey();
    };
    EXPECT_FALSE(grey("Button_Male"));
    EXPECT_TRUE(grey("Button_Female"));

    // Another gender, the same name: saved and logged, nothing sent.
    ASSERT_TRUE(Tap(std::string(kFill) + "Button_Female"));
    EXPECT_TRUE(grey("Button_Male"));
    EXPECT_FALSE(grey("Button_Female"));
    ASSERT_TRUE(Tap(std::string(kFill) + "Button_Submit"));
    StepSeconds(0.4f);
    EXPECT_FALSE(IsOpen<MMOUIFill>());
    EXPECT_EQ(MMOUserData::Instance().Sex(), 0);
    EXPECT_TRUE(IsShown("MMOUIMain/Panel/Player/Mark_Female"));
    EXPECT_FALSE(IsShown("MMOUIMain/Panel/Player/Mark_Male"));
    EXPECT_EQ(agent.Count("Event User_Gender Gender=Female"), 1);
    // Gives a request that should not exist time to reach the service; checking at once would pass
    // even if one were under way.
    StepSeconds(0.2f);
    EXPECT_TRUE(SentNames().empty());

    // A new name: stored clean, shown on the main screen, sent once.
    ASSERT_TRUE(Tap("MMOUIMain/Panel/Player/Button_Edit"));
    StepSeconds(0.4f);
    InputField* field = Find(std::string(kFill) + "Input_Name")->GetComponent<InputField>();
    field->SetText("");
    ASSERT_TRUE(Type(std::string(kFill) + "Input_Name", "Sky Walker 99"));
    ASSERT_TRUE(Tap(std::string(kFill) + "Button_Submit"));
    // A second submit of the same opening. The journal below must still hold a single name.
    Screen<MMOUIFill>()->OnClickSubmit();
    EXPECT_EQ(MMOUserData::Instance().Username(), "SkyWalker99");
    // Read without a step in between: the submit updates the main screen's label at once, before
    // the service has answered.
    EXPECT_EQ(TextAt("MMOUIMain/Panel/Player/Text_Name"), "SkyWalker99");
    ASSERT_TRUE(StepUntil([&] { return !SentNames().empty(); }));
    EXPECT_EQ(SentNames(), std::vector<std::string>{"SkyWalker99"});
    EXPECT_EQ(AccountName(), "SkyWalker99");
    // The account check above restarted the game, so this value was read back from the saved data.
    EXPECT_EQ(MMOUserData::Instance().Sex(), 0) << "kept over the restart";
}

TEST_F(MMORegisterScreensTest, ANameHasALimitAndLosesControlCharactersAndLineBreaks) {
    MakeRegisteredUser();
    Start();
    Enter(0);
    ASSERT_TRUE(Tap("MMOUIMain/Panel/Player/Button_Edit"));
    StepSeconds(0.4f);
    InputField* field = Find(std::string(kFill) + "Input_Name")->GetComponent<InputField>();
    field->SetText("");
    // Thirty letters are more than the limit, and the field itself cuts them while typing, before
    // any submit.
    ASSERT_TRUE(Type(std::string(kFill) + "Input_Name", std::string(30, 'n')));
    EXPECT_EQ(field->GetText(), std::string(MMOInputText::kNameMaxLength, 'n'));
    // Setting the text skips the typing path, so the cleaning on submit has to deal with it. The
    // line break, the tab and the 0x7f character are dropped and the letters close up to
    // "lineonetab", in the record as well as in the request.
    field->SetText("line\none\ttab\x7f");  // pasted text
    ASSERT_TRUE(Tap(std::string(kFill) + "Button_Submit"));
    EXPECT_EQ(MMOUserData::Instance().Username(), "lineonetab");
    ASSERT_TRUE(StepUntil([&] { return !SentNames().empty(); }));
    EXPECT_EQ(SentNames(), std::vector<std::string>{"lineonetab"});
}

}  // namespace
}  // namespace lg::test
