// Pictures of the module's task, skin, invitation, registration and
// tutorial screens as a player sees them, drawn headless at the design size
// in English and in Japanese over a stand-in of the game's screen. They go
// to the build tree's tests/output (or to $LG_PICTURES_DIR: scripts/screenshots)
// for a person to look at:
//
//   build/tests/test_mmo --gtest_filter='*MMOPartsPictures*'
//   # build/tests/output/mmo_<screen>_<en|ja>.png

#include <gtest/gtest.h>

#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollView.h"
#include "MMO/Data/MMOTableTask.h"
#include "MMO/Data/MMOTableTexts.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Net/MMOAPIRequestManager.h"
#include "MMO/Net/MMORespond.h"
#include "MMO/UI/Parts/MMOInviteTask.h"
#include "MMO/UI/Parts/MMOSkinList.h"
#include "MMO/UI/Parts/MMOTaskList.h"
#include "MMO/UI/Screens/MMOTaskNotices.h"
#include "MMO/UI/Screens/MMOUIDailyClaim.h"
#include "MMO/UI/Screens/MMOUIGuide.h"
#include "MMO/UI/Screens/MMOUIInvite.h"
#include "MMO/UI/Screens/MMOUIMain.h"
#include "MMO/UI/Screens/MMOUIRegister.h"
#include "MMOPartsFixture.h"
#include "MMOPictureBackdrop.h"
#include "support/RenderFixture.h"
#include "support/RewardServiceKit.h"

namespace lg::test {
namespace {

// The suite's parameter does two jobs: it forces the language and picks the file suffix, so the
// English and the Japanese run write separate pictures.
class MMOPartsPicturesTest : public MMOPartsTest, public ::testing::WithParamInterface<LanguageType> {
protected:
    // The base fixture goes first because the backdrop needs its world. The language is forced
    // before a test starts the module, so the module's screens are built with it already in place.
    void SetUp() override {
        MMOPartsTest::SetUp();
        SetLanguage(GetParam());
        MakeGameBackdrop();
    }
    // "tasks" in the Japanese run becomes mmo_tasks_ja.png. A picture that cannot be saved fails
    // the test but lets it go on, so the later ones are still written.
    void Picture(const std::string& name) {
        const std::string lang = GetParam() == LanguageType::Japanese ? "ja" : "en";
        const std::string path = OutputPath("mmo_" + name + "_" + lang + ".png");
        EXPECT_TRUE(world->System<RenderSystem>().SaveScreenshot(path)) << path;
    }
    // The path must lead to an object with a scroll view. The step afterwards runs a frame, so the
    // next picture or tap meets the list in its new position.
    void Scroll(const std::string& pathToView, float normalized) {
        Find(pathToView)->GetComponent<ScrollView>()->SetVerticalNormalized(normalized);
        Step();
    }
    // Plays other players with raw calls to the service: each logs in, then hands in the invite
    // code of the module's own login. The module must therefore be logged in already. It is not
    // told about these calls, so the caller has to log in again to see the friends.
    void FriendsJoined(const std::vector<int>& pLevels) {
        std::optional<MMORespondLogin> login = MMOAPIRequestManager::Instance()->GetData<MMORespondLogin>();
        for (size_t i = 0; i < pLevels.size(); ++i) {
            const nlohmann::json user{{"uid", "pal-" + std::to_string(i)}, {"gameID", "com.lineguard.game"}};
            RawCall(*service, "login", user);
            nlohmann::json invite = user;
            invite["code"] = login->invite_code;
            RawCall(*service, "set_invite", invite);
            nlohmann::json level = user;
            level["level"] = std::to_string(pLevels[i]);
            // The level goes out as text, and a 0 sends nothing. {12, 4, 0} gives pal-0 at level
            // 12, pal-1 at level 4 and pal-2, who joined but reported no level.
            if (pLevels[i]) RawCall(*service, "set_level", level);
        }
    }
    static MMOUserData& Data() { return MMOUserData::Instance(); }
    // Records are written by their record key, so the task ID is looked up first. An ID without a
    // record changes nothing.
    static void SetValue(int pTaskID, int pValue) {
        for (const MMOTaskRecord& r : Data().TaskRecordList())
            if (r.TaskID == pTaskID) Data().SetTaskValue(r.RecordKey(), pValue);
    }
};

TEST_P(MMOPartsPicturesTest, TasksSkinsAndInvitations) {
    MakeRegisteredUser();
    agent.diamond = 6200;
    agent.level = 16;
    Start();
    // The friends need the invite code from the first start's login. The restart and second start
    // then fetch a login made after they joined.
    FriendsJoined({12, 4, 0});
    Restart();
    Start();
    Enter(0);
    Picture("tasks");
    // The rows: one ready to redeem, the others on their way.
    SetValue(101, 16);
    // The record was changed while the main screen was open, so the part is entered again before
    // its rows are pictured.
    Module().Enter(0);
    StepSeconds(0.5f);
    Scroll("MMOUIMain/Panel/TaskPart/List", 1.0f);
    Picture("tasks_rows");

    Find(std::string(kTasks) + "Invite")->GetComponent<MMOInviteTask>()->OnClickProgress();
    StepSeconds(0.5f);
    Picture("invite_progress");
    // Each pop-up is closed and given 0.4 seconds to leave, so that it neither covers the next
    // picture nor takes the next tap.
    Screen<MMOUIInviteProgress>()->PopOut();
    StepSeconds(0.4f);
    // Taps go through the real input path and do not scroll by themselves, so the list is moved
    // before the invitation block's buttons are tapped.
    Scroll("MMOUIMain/Panel/TaskPart/List", 0.0f);
    Tap(std::string(kTasks) + "Invite/Button_Help");
    StepSeconds(0.5f);
    Picture("invite_help");
    Screen<MMOUIInviteHelp>()->PopOut();
    StepSeconds(0.4f);
    Tap(std::string(kTasks) + "Invite/Open/Button_Share");
    StepSeconds(0.5f);
    Picture("my_code");
    Screen<MMOUIInviteCode>()->PopOut();
    StepSeconds(0.4f);

    Tap(std::string(kTasks) + "Daily/Button_Open");
    StepSeconds(0.5f);
    Picture("daily_claim");
    Tap("MMOUIDailyClaim/Frame/Button_Claim");
    StepSeconds(0.3f);
    Picture("daily_claimed");
    // The claimed state is pictured 0.3 seconds after the tap. This longer wait lets it run out
    // before another screen opens.
    StepSeconds(2.0f);

    // The pop-up is filled straight from the task table, with no need to play up to this task. The
    // ID must exist in the table, as the result is used unchecked.
    const MMODataTask* next = MMOTableTask::Instance().GetData(221);
    Screens().OpenUI<MMOUINewTask>()->ConfigInfo(MMOTableTexts::TaskDesc(*next), next->TaskType);
    StepSeconds(0.5f);
    Picture("new_task");
    Screen<MMOUINewTask>()->PopOut();
    StepSeconds(0.4f);
    Screens().OpenUI<MMOUIRedeemDone>();
    StepSeconds(0.5f);
    Picture("redeem_done");
    Screen<MMOUIRedeemDone>()->PopOut();
    StepSeconds(0.4f);

    // Skins: pieces on their way, one without ads left, one to redeem, one redeemed.
    Data().AddSkinPieceCount(2, 30);
    Data().AddSkinPieceCount(3, 12);
    Data().AddSkinPieceCount(4, 39);
    // Uses up the ads of skin 4 by counting to the module's own limit, so the cell stays in that
    // state if the limit changes.
    for (int i = 0; i < MMOUserData::kMaxSkinAds; ++i) Data().AddSkinAdCount(4);
    Data().AddSkinPieceCount(5, 40);
    Data().RedeemSkin(5);
    Module().Enter(1);
    StepSeconds(0.5f);
    Picture("skins");
}

TEST_P(MMOPartsPicturesTest, RegistrationAndTheTutorial) {
    // A module user without a saved registration: this is what makes StartGame offer the first
    // registration.
    agent.mmoUser = true;
    StartModule();
    StepSeconds(10.1f);
    Module().StartGame(nullptr);
    StepSeconds(1.0f);
    Picture("first_fill");
    Type("MMOUIFirstFill/Frame/Input_Name", "builder_kid");
    Tap("MMOUIFirstFill/Frame/Button_Submit");
    StepSeconds(0.4f);
    // The wait before picture i, counted from the tap that led to it. Step 3 is given 2.1 seconds,
    // the others 0.7 or less.
    const float waits[] = {0.2f, 0.6f, 0.6f, 2.1f, 0.5f, 0.7f};
    for (int i = 0; i < 6; ++i) {
        // The submit itself opens step 0, so the first round taps nothing. Round 3 taps the button
        // of Step2, waits 2.1 seconds and saves guide_3.
        if (i > 0) Tap("MMOUIGuide/Step" + std::to_string(i - 1) + "/Button");
        StepSeconds(waits[i]);
        Picture("guide_" + std::to_string(i));
    }
    // The last step has to be left too, or the tutorial would still be open when the main screen
    // is entered.
    Tap("MMOUIGuide/Step5/Button");
    StepSeconds(0.5f);
    Enter(0);
    Tap("MMOUIMain/Panel/Player/Button_Edit");
    StepSeconds(0.5f);
    Picture("profile");
}

INSTANTIATE_TEST_SUITE_P(Languages, MMOPartsPicturesTest, ::testing::Values(LanguageType::English, LanguageType::Japanese),
                         [](const auto& info) { return info.param == LanguageType::Japanese ? "ja" : "en"; });

}  // namespace
}  // namespace lg::test
