// The debug panel's three options on the running game: the level jump works
// inside a level only and refuses a level that does not exist, the
// user-source switch raises ChangeRobux each time it is turned on, and
// deleting the account tells its result; every refusal and result is a toast.
// Also the start-up: the game's own init runs once whether the native init
// succeeds or fails.

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/DebugPanel/DebugOptions.h"
#include "Engine/UI/Text.h"
#include "Framework/Core/EventUtil.h"
#include "Framework/UI/UIManager.h"
#include "Framework/UI/UITip.h"
#include "Framework/Util/CommonConst.h"
#include "Game/Data/UserInfo.h"
#include "Game/Flow/GameController.h"
#include "Game/Level/BasicLevelLogic.h"
#include "SDK/Bridge/ORVNativeNames.h"
#include "SDK/SDKUtilityTool.h"
#include "SDK/SROptions.h"
#include "support/GameFixture.h"

namespace lg::test {
namespace {

// Drives the debug options as the panel would, by calling their setters on a running game, and
// reads the outcome from the level runner, the saved progress, the toast and the log. A toast
// stays up for a while, so a test that checks several in a row waits for the last one to go. The
// start-up tests at the end use a fixture of their own that leaves the game unstarted until the
// native init has been given its answer.
class DebugOptionsTest : public GameTest {
protected:
    // Text of the toast on screen. The two bracketed results tell a missing toast from a toast
    // without a text, so a failed comparison says which it was. The form is fetched only once it
    // is known to be shown.
    static std::string Toast() {
        UIManager* ui = UIManager::GetInstance();
        if (!ui->IsShown(CommonConst::UITip)) return "(no toast)";
        UITip* tip = ui->GetForm<UITip>(CommonConst::UITip);
        return tip && tip->TipText() ? tip->TipText()->GetText() : std::string("(no text)");
    }
    void WaitForTheToastToGo() {
        ASSERT_TRUE(StepUntil([] { return !UIManager::GetInstance()->IsShown(CommonConst::UITip); }));
    }
    static LevelInfo Basic() { return UserInfo::GetLevelInfoByType(LevelType::Basic); }
};

TEST_F(DebugOptionsTest, TheLevelJumpWorksOnlyInsideALevel) {
    const LevelInfo before = Basic();
    SROptions::SetLevelJump(3);
    EXPECT_EQ(Toast(), "The level jump works only inside a level");
    EXPECT_EQ(Basic(), before) << "no progress changes";
    // Without this wait the refusal could still be up when the jump inside the level is checked
    // for showing no toast.
    WaitForTheToastToGo();

    ASSERT_TRUE(EnterLevel(1));
    SROptions::SetLevelJump(3);
    // The jump takes effect inside the call, since no frame is stepped before these checks. Level
    // n has the id 100000 + n, so 3 gives 100003.
    EXPECT_EQ(Runner().curLvID, 100003);
    EXPECT_EQ(Runner().levelObject->Name(), "Level_003");
    EXPECT_EQ(SROptions::GetLevelJump(), 3) << "read right after the jump";
    EXPECT_EQ(Toast(), "(no toast)");
}

TEST_F(DebugOptionsTest, ALevelThatDoesNotExistIsRefusedWithAToast) {
    ASSERT_TRUE(EnterLevel(2));
    // Zero and 81 lie just outside the range of 1 to 80, the other two far outside. Waiting at the
    // end of each round makes the next toast that round's own.
    for (int n : {0, -5, 81, 1000}) {
        SCOPED_TRACE(n);
        SROptions::SetLevelJump(n);
        EXPECT_EQ(Runner().curLvID, 100002) << "stays where it was";
        EXPECT_EQ(Toast(), "There is no such level: choose 1 to 80");
        WaitForTheToastToGo();
    }
    SROptions::SetLevelJump(80);
    EXPECT_EQ(Runner().curLvID, 100080) << "the last level is fine";
}

TEST_F(DebugOptionsTest, TheUserSourceSwitchRaisesChangeRobuxEachTimeItIsTurnedOn) {
    // Turning the switch on twice counts 2: it raises the event for each call with true, not for a
    // change of state. Turning it off adds nothing.
    int robux = 0;
    EventUtil::AddListener(UIEventID::ChangeRobux, EventHandlerFn::Function(&robux, [&robux](const EventArg&) { ++robux; }));
    LogCapture log;
    SROptions::SetUserSource(true);
    SROptions::SetUserSource(true);
    EXPECT_EQ(robux, 2);
    EXPECT_TRUE(SROptions::GetUserSource());
    EXPECT_TRUE(log.Contains("counts as a reward-module user")) << "a read writes the state";
    SROptions::SetUserSource(false);
    EXPECT_EQ(robux, 2);
    EXPECT_FALSE(SROptions::GetUserSource());
    // The handler passed here has another body but the same &robux as the one added. The counter
    // is a local variable, so its listener has to go before the test returns.
    EventUtil::RemoveListener(UIEventID::ChangeRobux, EventHandlerFn::Function(&robux, [](const EventArg&) {}));
}

TEST_F(DebugOptionsTest, DeletingTheAccountTellsItsResult) {
    SROptions::DeleteUser();
    EXPECT_EQ(Sdk().ModuleCount("DeleteAccount"), 1u);
    EXPECT_EQ(Toast(), "The account could not be deleted");
    WaitForTheToastToGo();
    Sdk().Module().deleteSucceeds = true;
    SROptions::DeleteUser();
    EXPECT_EQ(Toast(), "The account was deleted");
}

TEST_F(DebugOptionsTest, ThePanelListsTheThreeOptionsUnderTheirNames) {
    // Clearing first makes the count of three cover what Install adds and nothing registered
    // earlier.
    DebugOptions::Clear();
    SROptions::Install();
    ASSERT_EQ(DebugOptions::All().size(), 3u);
    const DebugOption* jump = DebugOptions::Find("关卡跳转_仅限关卡内使用");
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->kind, DebugOption::Kind::Number);
    EXPECT_EQ(DebugOptions::Find("是否是买量用户")->kind, DebugOption::Kind::Flag);
    EXPECT_EQ(DebugOptions::Find("删除用户")->kind, DebugOption::Kind::Button);
    ASSERT_TRUE(EnterLevel(1));
    jump->setNumber(4);
    EXPECT_EQ(jump->getNumber(), 4);
    DebugOptions::Clear();
}

// Counts lines, not occurrences: a line that holds the text twice still adds 1.
int LinesWith(const LogCapture& log, std::string_view text) {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.text.find(text) != std::string::npos;
    return n;
}

class StartUpFailureTest : public GameTest, public ::testing::WithParamInterface<bool> {
protected:
    // The game stays unstarted so that the test can set the native answer and open the log capture
    // before start-up begins.
    bool StartsGame() const override { return false; }
};

TEST_P(StartUpFailureTest, TheGameStartsOnceWhetherTheNativeInitSucceedsOrFails) {
    if (GetParam()) {
        Sdk().Sdk().OnCall(ORVNativeNames::kInit, [](RecordingNativeSdk&, const NativeArgs& args) {
            args[0].Proxy()->Invoke("onInitFail", {});
        });
    }
    LogCapture log;
    ASSERT_TRUE(StartGame());
    EXPECT_TRUE(Root().IsInitialised());
    EXPECT_EQ(LinesWith(log, "StartState: enter"), 1) << "the state machine was built once";
    // A late second report must not build the state machine again; the 60 frames give a second
    // entry time to show in the log.
    SDKUtilityTool::MMOInitCallback();  // the module reporting again
    Step(60);
    EXPECT_EQ(LinesWith(log, "StartState: enter"), 1);
    EXPECT_EQ(Sdk().ModuleCount("Init"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Init, StartUpFailureTest, ::testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Fails" : "Succeeds"; });

}  // namespace
}  // namespace lg::test
