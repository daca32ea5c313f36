// The switchable log: the settings asset decides, once, whether any of its
// three levels writes.

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Framework/Util/LogTool.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// Checks that a settings asset turns all three levels of LogTool on or off together. The answer is
// read at the first use and then kept in static state, so the fixture resets it before and after
// each test. A test therefore has to choose its resource folder first and write or ask afterwards.
// Captured log lines show what came through and at which level.
class LogToolTest : public ::testing::Test {
protected:
    void SetUp() override { LogTool::ResetSwitch(); }
    void TearDown() override {
        UseTestResources();
        LogTool::ResetSwitch();
    }
    // Replaces all roots instead of adding one, so the game's own settings cannot be found when
    // the chosen folder has none.
    static void UseSwitchFolder(const char* folder) {
        Resources::SetRoots({std::string(LG_TEST_FIXTURES_DIR) + "/LogSwitch/" + folder});
    }
    static void WriteAllLevels() {
        LogTool::Log("plain {}", 1);
        LogTool::LogWarning("warning {}", 2);
        LogTool::LogError("error {}", 3);
    }
};

TEST_F(LogToolTest, SwitchedOffNoLevelWrites) {
    UseSwitchFolder("Off");
    LogCapture log;
    WriteAllLevels();
    EXPECT_FALSE(LogTool::IsDebug());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LogToolTest, TheGamesOwnSettingsWriteEachLevelAtItsLevel) {
    UseTestResources();
    LogCapture log;
    WriteAllLevels();
    // Stops the test if lines are missing, because the checks below index into them.
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
    EXPECT_EQ(log.Lines()[0].text, "plain 1");
    EXPECT_EQ(log.Lines()[1].level, LogLevel::Warning);
    EXPECT_EQ(log.Lines()[2].level, LogLevel::Error);
    EXPECT_EQ(log.Lines()[2].text, "error 3");
}

TEST_F(LogToolTest, TheSwitchIsReadOnce) {
    UseSwitchFolder("Off");
    EXPECT_FALSE(LogTool::IsDebug());
    // The asset found now would switch the log on; the answer stays false because it was already
    // read from the Off folder.
    UseTestResources();
    EXPECT_FALSE(LogTool::IsDebug()) << "a later change of the asset is not seen";
}

TEST_F(LogToolTest, AMissingOrBadAssetIsReportedAndLeavesTheLogOn) {
    struct Case {
        const char* folder;
        LogLevel reported;
        const char* mentions;
    };
    // The empty name selects the LogSwitch folder itself, where the asset is not found; that is a
    // warning naming the asset. The Broken folder gives an error naming the field. In both cases
    // the log stays on.
    for (Case c : {Case{"", LogLevel::Warning, "Settings/ConstConfig"},
                   Case{"Broken", LogLevel::Error, "isOpenLog"}}) {
        // Without this reset the second case would get the kept answer of the first and report
        // nothing.
        LogTool::ResetSwitch();
        UseSwitchFolder(c.folder);
        LogCapture log;
        EXPECT_TRUE(LogTool::IsDebug()) << c.folder;
        ASSERT_EQ(log.Lines().size(), 1u) << c.folder;
        EXPECT_EQ(log.Lines()[0].level, c.reported);
        EXPECT_TRUE(log.Contains(c.mentions)) << log.Lines()[0].text;
    }
}

}  // namespace
}  // namespace lg::test
