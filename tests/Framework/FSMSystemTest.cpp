// The state machine.

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Framework/Core/FSMSystem.h"

namespace lg::test {
namespace {

// Runs one FSMSystem with states that append each callback to a shared log, so a test can compare
// what ran and in which order. The fixture owns both the machine and the log, and every state made
// by it writes into that log by reference. States are found by an enumeration value; Phase::A and
// Other::A share the number 0, which lets a test show that the enumeration type is part of the
// key.
enum class Phase { A = 0, B = 1, C = 2 };
enum class Other { A = 0 };

class Recording : public FSMState {
public:
    Recording(FSMSystem& fsm, std::vector<std::string>& log, std::string name)
        : FSMState(fsm), mLog(log), mName(std::move(name)) {}
    void OnEnter() override { mLog.push_back(mName + ".enter"); }
    void UpdateAction() override { mLog.push_back(mName + ".action"); }
    void UpdateCheck() override { mLog.push_back(mName + ".check"); }
    void OnExit() override { mLog.push_back(mName + ".exit"); }

private:
    std::vector<std::string>& mLog;
    std::string mName;
};

class FSMTest : public ::testing::Test {
protected:
    FSMSystem fsm;
    std::vector<std::string> log;
    std::shared_ptr<FSMState> Make(const char* name) { return std::make_shared<Recording>(fsm, log, name); }
};

TEST_F(FSMTest, FirstStateBecomesCurrentWithoutEntering) {
    fsm.AddState(Phase::A, Make("a"));
    fsm.AddState(Phase::B, Make("b"));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(fsm.CurrentStateAs<Phase>(), Phase::A);
    // The exit of the old state comes before the entry of the new one. State a gets its exit
    // although it never had an enter, because the first added state becomes current silently.
    fsm.ChangeState(Phase::B);
    EXPECT_EQ(log, (std::vector<std::string>{"a.exit", "b.enter"}));
    fsm.Update();
    EXPECT_EQ(log.back(), "b.check");
}

TEST_F(FSMTest, ChangeToTheCurrentStateDoesNothing) {
    fsm.AddState(Phase::A, Make("a"));
    // A is already current from being added, so no exit and enter pair runs.
    fsm.ChangeState(Phase::A);
    EXPECT_TRUE(log.empty());
}

TEST_F(FSMTest, ProblemsAreLoggedAndChangeNothing) {
    LogCapture capture;
    auto first = Make("a");
    fsm.AddState(Phase::A, first);
    fsm.AddState(Phase::A, Make("duplicate"));
    // C was never added. This change and the next one fail on the lookup, and each accounts for
    // one of the errors counted below.
    fsm.ChangeState(Phase::C);
    fsm.ChangeState(Other::A);  // same number, other enumeration: not the current state, not added
    fsm.RemoveState(Phase::B);
    EXPECT_EQ(capture.Count(LogLevel::Error), 3);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(capture.Contains("Phase") || capture.Contains("."));
    // The pointer comparison shows that the duplicate did not replace the state added first under
    // the same key.
    EXPECT_EQ(fsm.CurrentState(), first.get());
    EXPECT_TRUE(log.empty());
}

TEST_F(FSMTest, RemovingTheCurrentStateKeepsItCurrent) {
    fsm.AddState(Phase::A, Make("a"));
    fsm.AddState(Phase::B, Make("b"));
    // Removal takes A out of the lookup, but the machine goes on holding it, so the next change
    // can still call its exit.
    fsm.RemoveState(Phase::A);
    ASSERT_NE(fsm.CurrentState(), nullptr);
    fsm.ChangeState(Phase::B);
    EXPECT_EQ(log, (std::vector<std::string>{"a.exit", "b.enter"}));
    LogCapture capture;
    // Once A has been left it can no longer be found, so going back is an error.
    fsm.ChangeState(Phase::A);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace lg::test
