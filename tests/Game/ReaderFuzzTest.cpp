// Each reader of outside data fed a few hundred seeded mutations of a real
// file (tests/support/Mutator: truncations, flips, deep nesting, numbers out
// of every range, values of the wrong type, huge lists): the save, the
// preferences, a level's template and the config table file. Nothing
// crashes, the sanitizer build stays quiet, damage is one clear line, and
// the game starts after it. Every mutation goes through the reader and what
// the game reads from it; every tenth, the whole game starts on it (a start
// takes tens of milliseconds, and the sanitizer build runs these too).

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "Engine/Core/Log.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/SavePackage.h"
#include "Engine/Core/Resources.h"
#include "Framework/Audio/AudioManager.h"
#include "Framework/Config/ConfigManager.h"
#include "Framework/Config/GameDataCfg.h"
#include "Framework/Config/LanguageCfg.h"
#include "Framework/Config/LevelCfg.h"
#include "Game/Data/UserData.h"
#include "Game/Data/UserInfo.h"
#include "Game/Data/UserInfoSettings.h"
#include "Game/Flow/GameController.h"
#include "Game/Level/BasicLevelLogic.h"
#include "support/GameFixture.h"
#include "support/Mutator.h"

namespace lg::test {
namespace {
namespace fs = std::filesystem;

constexpr int kMutations = 300;
constexpr int kFullStartEvery = 10;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class ReaderFuzzTest : public GameTest {
protected:
    void SetUp() override {
        mRoot = fs::temp_directory_path() / ("lg_fuzz_root_" + std::to_string(::getpid()));
        fs::remove_all(mRoot);
        fs::create_directories(mRoot);
        AtomicFile::SetFlushToDisk(false);  // thousands of saves: the disk's wait would be most of the time
        GameTest::SetUp();
    }
    void TearDown() override {
        GameTest::TearDown();
        AtomicFile::SetFlushToDisk(true);
        fs::remove_all(mRoot);
    }
    /// Mutated resources go here, searched before every other root.
    std::vector<std::string> ExtraRoots() const override { return {mRoot.string()}; }
    fs::path DataFile(const char* name) { return Dir() / name; }

    /// The files of the data folder put back to `files` (name, bytes).
    void ResetDataFolder(const std::vector<std::pair<const char*, std::string>>& files) {
        fs::remove_all(Dir());
        fs::create_directories(Dir());
        for (const auto& [name, bytes] : files) WriteText(DataFile(name), bytes);
    }
    /// A damaged file was kept aside, or none.
    size_t KeptAside() const {
        size_t n = 0;
        for (const std::string& f : Files()) n += f.find(".damaged-") != std::string::npos;
        return n;
    }

    fs::path mRoot;
};

TEST_F(ReaderFuzzTest, TheSaveFile) {
    UserInfo::AddKey(350);
    UserInfo::SetLevelInfoByType(LevelType::Basic, {12, 15, LevelType::Basic});
    UserInfo::AddAcquiredSkinList(1);
    UserInfo::SetCurSkinID(1);
    UserInfo::SetMMOLevel(14);
    UserInfo::IsSound();
    const std::string original = ReadText(DataFile(SavePackage::kFileName));
    Mutator damage(0x5a7e);
    for (int i = 0; i < kMutations; ++i) {
        Mutation m = damage.Json(original);
        SCOPED_TRACE(fmt::format("mutation {}: {}", i, m.what));
        ResetDataFolder({{SavePackage::kFileName, m.bytes}});
        Reopen();
        LogCapture log;
        UserData::Load();
        // What the game reads of it at once: all in range, whatever the file held.
        const LevelInfo basic = UserInfo::GetLevelInfoByType(LevelType::Basic);
        EXPECT_GE(basic.CurSelectLv, 1);
        EXPECT_LE(basic.CurSelectLv, UserInfoSettings::kBasicLevelCount);
        EXPECT_GE(basic.MaxPlayerLv, 1);
        EXPECT_LE(basic.MaxPlayerLv, UserInfoSettings::kBasicLevelCount + 1);
        EXPECT_GE(UserInfo::Key(), 0);
        EXPECT_GE(UserInfo::MMOLevel(), 1);
        UserInfo::IsSound();
        EXPECT_LE(KeptAside(), 1u);
        EXPECT_EQ(KeptAside() == 1, log.Contains("kept", LogLevel::Warning)) << "a kept file is said";
        if (i % kFullStartEvery == 0) {
            ResetDataFolder({{SavePackage::kFileName, m.bytes}});
            EXPECT_TRUE(Relaunch()) << "the game starts";
            EXPECT_TRUE(EnterLevel(UserInfo::GetLevelInfoByType(LevelType::Basic).CurSelectLv));
        }
    }
}

TEST_F(ReaderFuzzTest, ThePreferencesFile) {
    AudioManager::SetAudioBackgroundVolumns(0.4f);
    AudioManager::SetAudioEffectVolumns(0.7f);
    Preferences::Default().SetInt("Level_003", 1);
    Preferences::Default().SetText("Name", "\xE5\x8B\x87");
    const std::string original = ReadText(DataFile(Preferences::kFileName));
    Mutator damage(0x9ef5);
    for (int i = 0; i < kMutations; ++i) {
        Mutation m = damage.Json(original);
        SCOPED_TRACE(fmt::format("mutation {}: {}", i, m.what));
        ResetDataFolder({{Preferences::kFileName, m.bytes}});
        Reopen();
        LogCapture log;
        Preferences& prefs = Preferences::Default();
        for (const char* key : {AudioManager::kMusicVolumeKey, AudioManager::kEffectVolumeKey}) {
            float volume = prefs.GetFloat(key, 1.0f);
            EXPECT_TRUE(std::isfinite(volume)) << key;
        }
        prefs.GetInt("Level_003");
        prefs.GetText("Name");
        prefs.SetInt("Level_004", 1);
        EXPECT_LE(KeptAside(), 1u);
        EXPECT_EQ(KeptAside() == 1, log.Count(LogLevel::Error) == 1) << "a kept file is one error line";
        if (i % kFullStartEvery == 0) {
            ResetDataFolder({{Preferences::kFileName, m.bytes}});
            EXPECT_TRUE(Relaunch()) << "the game starts";
        }
    }
}

TEST_F(ReaderFuzzTest, ALevelTemplate) {
    // A shipped level with props, nested templates and bound calls, placed
    // by the runner as level 1 from the root searched first.
    const std::string original = ReadText(fs::path(LG_RESOURCES_DIR) / "Levels/Basic/Level_040.json");
    ASSERT_FALSE(original.empty());
    const fs::path placed = mRoot / "Levels/Basic/Level_001.json";
    WriteText(placed, original);
    ASSERT_TRUE(EnterLevel(1));
    ASSERT_TRUE(Runner().levelObject) << "the original places";
    Mutator damage(0x7e3b);
    int refused = 0;
    for (int i = 0; i < kMutations; ++i) {
        Mutation m = damage.Json(original);
        SCOPED_TRACE(fmt::format("mutation {}: {}", i, m.what));
        WriteText(placed, m.bytes);
        LogCapture log;
        Runner().ReplayGame();  // the runner reads a level's template anew each time
        Step(2);
        if (!Runner().levelObject) {
            ++refused;
            EXPECT_TRUE(log.Contains("Level_001", LogLevel::Error)) << "a refused level names its file";
        }
        if (i % kFullStartEvery == 0) {
            EXPECT_TRUE(Relaunch()) << "the game starts";
            EXPECT_TRUE(EnterLevel(1)) << "and reaches the level scene";
        }
    }
    EXPECT_GT(refused, kMutations / 4) << "most mutations damage the level";
}

TEST_F(ReaderFuzzTest, TheConfigTableFile) {
    std::optional<fs::path> shipped = Resources::Find(ConfigSettings::kConfigDataPath, {".bytes"});
    ASSERT_TRUE(shipped);
    const std::string original = ReadText(*shipped);
    const fs::path placed = mRoot / ConfigSettings::kConfigDataPath;
    Mutator damage(0xc0f1);
    int refused = 0;
    for (int i = 0; i < kMutations; ++i) {
        Mutation m = damage.Bytes(original);
        SCOPED_TRACE(fmt::format("mutation {}: {}", i, m.what));
        GameDataCfgMgr::Instance().Clear();
        LanguageCfgMgr::Instance().Clear();
        LevelCfgMgr::Instance().Clear();
        LogCapture log;
        ConfigLoadResult r = ConfigManager::LoadConfigBytes(
            {reinterpret_cast<const uint8_t*>(m.bytes.data()), m.bytes.size()}, "mutated.bytes");
        EXPECT_EQ(log.Count(LogLevel::Error), r ? 0 : 1);
        for (const auto& [id, row] : LevelCfgMgr::Instance().Dict()) EXPECT_GT(row.countdownSeconds, 0) << id;
        refused += r ? 0 : 1;
        if (i % kFullStartEvery == 0) {
            WriteText(placed, m.bytes);
            GameDataCfgMgr::Instance().Clear();
            LanguageCfgMgr::Instance().Clear();
            LevelCfgMgr::Instance().Clear();
            LogCapture start;
            const bool started = Relaunch();
            GameController* root = GameController::Instance();
            ASSERT_NE(root, nullptr);
            // The game starts on what reads, and refuses the rest in one line.
            EXPECT_EQ(started, !root->StartupFailed());
            if (!started) {
                EXPECT_EQ(start.Count(LogLevel::Error), 1);
            }
        }
    }
    fs::remove(placed);
    GameDataCfgMgr::Instance().Clear();  // the next game in this process reads the shipped file
    LanguageCfgMgr::Instance().Clear();
    LevelCfgMgr::Instance().Clear();
    EXPECT_GT(refused, kMutations / 4);
}

}  // namespace
}  // namespace lg::test
