// The program's own command line and how it ends: plain messages for
// numbers out of their bounds, the build id, SIGINT and SIGTERM stopping a
// headless, windowed or autoplayed run cleanly with 130 or 143, a data
// folder that takes no writes said once, and a single autoplayed win saved
// before the program ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>

#include "AppProcess.h"
#include "Engine/Json/JsonRead.h"
#include "Engine/Platform/BuildInfo.h"
#include "support/FreshDataDir.h"

namespace lg::test {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The longest unbroken row of digits: "1 to 1000000000" gives 10, and a text without digits gives
// 0.
size_t LongestDigitRun(const std::string& text) {
    size_t longest = 0, run = 0;
    for (char c : text) {
        run = c >= '0' && c <= '9' ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// Each test gets its own data folder, opened before it and closed after it, so no save carries
// over from one test to another. Runs within one test do share the folder.
class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override { mData.Open("lg_cli_"); }
    void TearDown() override { mData.Close(); }
    std::string DataDir() const { return mData.Dir().string(); }
    /// The saved record's field, or -1 without a readable save.
    int Saved(const std::string& level, const char* field) const {
        std::ifstream in(mData.Dir() / "save.json");
        std::string error;
        std::optional<nlohmann::json> save =
            ParseJson(std::string(std::istreambuf_iterator<char>(in), {}), error);
        // Keeps a missing or broken save apart from a real value: the checks below expect at least
        // 1, so -1 fails them.
        if (!save) return -1;
        const nlohmann::json& record = (*save)["records"]["Record_UserData"];
        return record["LevelTypeInfoDic"][level].value(field, -1);
    }
    FreshDataDir mData;
};

TEST_F(CommandLineTest, VersionPrintsTheBuildId) {
    AppExit run = RunApp({"--version"});
    EXPECT_EQ(run.code, 0);
    // Comparing the whole list also fails on any further non-empty line of output.
    EXPECT_EQ(Lines(run.out), std::vector<std::string>{BuildInfo::Id()});
}

TEST_F(CommandLineTest, NumbersOutOfTheirBoundsGetAPlainMessage) {
    // The first value is 2 to the power 64, one more than a 64-bit unsigned number holds, so a
    // parser that wrapped would see 0. The others try zero, a sign, an exponent, a word, and
    // values above the upper bounds.
    const std::vector<std::vector<std::string>> cases = {
        {"--frames", "18446744073709551616"}, {"--frames", "0"},     {"--frames", "-5"},
        {"--frames", "1e3"},                  {"--frames", "1000000001"}, {"--level", "0"},
        {"--level", "81"},                    {"--level", "99999"},  {"--level", "ten"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        AppExit run = RunApp(args);
        EXPECT_NE(run.code, 0);
        EXPECT_NE(run.err.find(args[0] + ": expected a whole number from 1 to "), std::string::npos) << run.err;
        // Ten digits leave room for a bound such as 1000000000 but not for the 20-digit input, so
        // the message can't echo that back.
        EXPECT_LE(LongestDigitRun(run.err), 10u) << "no long numbers: " << run.err;
        EXPECT_LT(run.err.size(), 200u);
    }
}

// Expects the shell's convention for a stopped program, 128 plus the signal number: 143 for
// SIGTERM (15) and 130 for SIGINT (2). Each case runs the program, signals it after its delay and
// checks how it ended.
TEST_F(CommandLineTest, StopSignalsEndEveryKindOfRunCleanly) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int signal, code;
        // Cases that give no delay of their own wait this long.
        std::chrono::milliseconds after = 700ms;
    };
    // RunApp selects the dummy video driver, so the windowed cases need no display. The headless
    // case asks for so many frames that it can't finish before the signal.
    const Case cases[] = {
        {"headless, SIGTERM", {"--headless", "--frames", "1000000000"}, SIGTERM, 143},
        {"windowed, SIGTERM", {}, SIGTERM, 143},
        {"windowed, Ctrl-C", {}, SIGINT, 130},
        // The whole campaign plays in about 0.6 s in Release: stop it well
        // within that, yet after start-up (0.25 s in a sanitizer build).
        {"autoplay, Ctrl-C", {"--autoplay"}, SIGINT, 130, 300ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy, so that c.args stays as listed and can still be compared with the autoplay case
        // below.
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--data-dir", DataDir()});
        AppExit run = RunApp(args, SignalAfter{c.signal, c.after});
        // Signal 0 means that the program caught the signal and exited by its own path; being
        // killed outright would report the signal's number and leave the code at -1.
        EXPECT_EQ(run.signal, 0) << "it ended itself";
        EXPECT_EQ(run.code, c.code) << run.err;
        EXPECT_NE(run.err.find("Stopped by signal"), std::string::npos) << run.err;
        // The folder is shared by all four cases, so later runs start with the save that earlier
        // ones left.
        EXPECT_GE(Saved("1", "MaxPlayerLv"), 1) << "the save is whole";
        if (c.args == std::vector<std::string>{"--autoplay"}) {
            EXPECT_LT(Lines(run.out).size(), 80u) << "the campaign stopped, not played to its end";
            EXPECT_EQ(run.out.find("Campaign:"), std::string::npos) << "no summary of a campaign cut short";
        }
    }
}

TEST_F(CommandLineTest, ADataFolderThatTakesNoWritesIsSaidOnceAndAutoplayFails) {
    // A plain file stands where the folder should be, so nothing can be created beneath it. Unlike
    // removed write permissions, this also holds when the tests run as root.
    const fs::path file = mData.Dir() / "not-a-folder";
    std::ofstream(file) << "x";
    AppExit run = RunApp({"--autoplay", "--level", "3", "--data-dir", file.string()});
    // The exit code reports the failed save even though the level itself was won.
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.out.find("won"), std::string::npos) << "the level is still played";
    int errors = 0;
    // Searching backwards from position 0 matches just at the start of the line, and each match
    // adds 1. The exact count below fails both on silence and on a message repeated at every
    // attempt to save.
    for (const std::string& line : Lines(run.err)) errors += line.rfind("[error]", 0) == 0;
    EXPECT_EQ(errors, 1) << run.err;
    EXPECT_NE(run.err.find("cannot be written"), std::string::npos) << run.err;
}

TEST_F(CommandLineTest, AnAutoplayedWinIsSavedBeforeTheProgramEnds) {
    AppExit run = RunApp({"--autoplay", "--level", "3", "--data-dir", DataDir()});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("3, "), std::string::npos);
    EXPECT_NE(run.out.find("won"), std::string::npos);
    // Winning level 3 moves both the highest level reached and the selected one on to 4. The file
    // is read after the process has ended, so the win must have reached the disk by then.
    EXPECT_EQ(Saved("1", "MaxPlayerLv"), 4) << "the win is in the save";
    EXPECT_EQ(Saved("1", "CurSelectLv"), 4);
}

}  // namespace
}  // namespace lg::test
