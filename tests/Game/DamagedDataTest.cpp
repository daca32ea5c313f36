// The game on damaged shipped data: a number beyond the double range in
// each template and settings file the game reads, and a config table file
// that reads but holds no level. Each is one clear error naming the file;
// the game never aborts, and starts wherever it can.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "Engine/Core/Log.h"
#include "Framework/Config/ConfigManager.h"
#include "Framework/Config/GameDataCfg.h"
#include "Framework/Config/LanguageCfg.h"
#include "Framework/Config/LevelCfg.h"
#include "Game/Flow/GameController.h"
#include "Game/Level/BasicLevelLogic.h"
#include "support/GameFixture.h"

namespace lg::test {
namespace {
namespace fs = std::filesystem;

class DamagedDataTest : public GameTest {
protected:
    void SetUp() override {
        mRoot = fs::temp_directory_path() / ("lg_damaged_root_" + std::to_string(::getpid()));
        fs::remove_all(mRoot);
        GameTest::SetUp();
    }
    void TearDown() override {
        GameTest::TearDown();
        fs::remove_all(mRoot);
        GameDataCfgMgr::Instance().Clear();  // the next game reads the shipped tables
        LanguageCfgMgr::Instance().Clear();
        LevelCfgMgr::Instance().Clear();
    }
    std::vector<std::string> ExtraRoots() const override { return {mRoot.string()}; }
    bool StartsGame() const override { return false; }
    /// Puts `bytes` at `path` in the root searched first.
    void Put(const std::string& path, const std::string& bytes) {
        fs::create_directories((mRoot / path).parent_path());
        std::ofstream(mRoot / path, std::ios::binary | std::ios::trunc) << bytes;
    }
    fs::path mRoot;
};

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(DamagedDataTest, ANumberPastTheDoubleRangeInAnyFileIsOneErrorNotAnAbort) {
    struct Case {
        const char* path;
        std::string from;    // the root the game finds it in
        const char* number;  // a number of the file, made 1e999
        bool starts;         // whether the game still reaches its main screen (else its first scene
                             // does not load, and the program exits with 1)
    };
    const std::string shipped = LG_RESOURCES_DIR;
    const Case cases[] = {
        {"Levels/Basic/Level_001.json", GameFixtureRoot(), "-4.9", true},
        {"Canvas.json", shipped, "\"sortingOrder\": 0", false},  // without its canvas no screen can open
        {"Hints/BasicHints.json", shipped, "-1.5", true},
        {"Skins/SkinInfoDataConfig.json", shipped, "\"ID\": 0", false},  // the root's own field
        {"Settings/Physics.json", shipped, "-9.81", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        fs::remove_all(mRoot);
        std::string text = ReadText(fs::path(c.from) / c.path);
        const size_t at = text.find(c.number);
        ASSERT_NE(at, std::string::npos);
        const std::string number = c.number;
        Put(c.path, text.replace(at, number.size(), number.substr(0, number.find(' ') + 1) + "1e999"));
        LogCapture log;
        const bool started = Relaunch();
        EXPECT_EQ(started, c.starts);
        if (started) {
            EXPECT_TRUE(EnterLevel(1));
        }
        const std::string stem = fs::path(c.path).replace_extension().string();
        EXPECT_TRUE(log.Contains(stem, LogLevel::Error)) << "the error names the file";
        EXPECT_TRUE(log.Contains("number overflow", LogLevel::Error));
    }
}

TEST_F(DamagedDataTest, ATableFileThatHoldsNoLevelIsRefusedAtStartUp) {
    Put(std::string(ConfigSettings::kConfigDataPath), std::string(16, '\0'));
    GameDataCfgMgr::Instance().Clear();
    LanguageCfgMgr::Instance().Clear();
    LevelCfgMgr::Instance().Clear();
    LogCapture log;
    EXPECT_FALSE(Relaunch());
    ASSERT_NE(GameController::Instance(), nullptr);
    EXPECT_TRUE(GameController::Instance()->StartupFailed());
    EXPECT_TRUE(GetWorld().QuitRequested()) << "the game quits: main exits non-zero";
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("holds no levels", LogLevel::Error));
}

}  // namespace
}  // namespace lg::test
