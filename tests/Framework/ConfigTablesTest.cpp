// The config table file: its layout, the three tables, lookups by id, the
// failures of a damaged file, and the file the build ships.

#include <gtest/gtest.h>

#include <random>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Framework/Config/ConfigManager.h"
#include "Framework/Config/GameDataCfg.h"
#include "Framework/Config/LanguageCfg.h"
#include "Framework/Config/LevelCfg.h"
#include "Framework/Config/TestExcel.h"
#include "PacketTestSupport.h"

namespace lg::test {
namespace {

// These tests build table files in memory, load them through ConfigManager and check what arrives
// in the three table managers. TableFile turns rows into bytes, Load passes them on under the name
// test.bytes, and lookups by id or RowCount show the result. The managers are shared instances and
// a load merges into what they hold, so the tables must be cleared around a test and between the
// passes of a loop. The last tests use the shipped file, first whole and then in altered copies.
struct LevelRow {
    int32_t id;
    std::string templateName, extra, title;
    int32_t seconds;
};

// A table file laid out by hand: header, GameData, Language, Level, tail.
struct TableFile {
    std::vector<std::pair<std::string, std::string>> gameData;
    std::vector<std::vector<std::string>> language;
    std::vector<LevelRow> levels;
    std::vector<uint8_t> tail;
    std::optional<int32_t> languageCount;  // overrides the Language row count

    std::vector<uint8_t> Bytes() const {
        DynamicPacket p;
        // The reader does not insist on these four letters: other tests load a header of X and
        // three zeros, or the bytes 1 to 4, and get past it.
        p.PackWrite(std::vector<uint8_t>{'T', 'E', 'S', 'T'}, 4);
        p.PackWrite(int32_t(gameData.size()));
        for (const auto& [k, v] : gameData) WritePacketString(p, k), WritePacketString(p, v);
        // The override changes only the number written, not the rows that follow, so count and
        // content can be made to disagree.
        p.PackWrite(languageCount.value_or(int32_t(language.size())));
        for (const auto& row : language)
            for (const auto& cell : row) WritePacketString(p, cell);
        p.PackWrite(int32_t(levels.size()));
        for (const LevelRow& r : levels) {
            p.PackWrite(r.id);
            WritePacketString(p, r.templateName), WritePacketString(p, r.extra), WritePacketString(p, r.title);
            p.PackWrite(r.seconds);
        }
        std::vector<uint8_t> out = p.ToArray();
        out.insert(out.end(), tail.begin(), tail.end());
        return out;
    }
};

class ConfigTablesTest : public ::testing::Test {
protected:
    void SetUp() override { ClearTables(); }
    void TearDown() override { ClearTables(); }
    // Without this, rows of an earlier load would stay in the shared managers and be counted or
    // found by the next check.
    static void ClearTables() {
        GameDataCfgMgr::Instance().Clear();
        LanguageCfgMgr::Instance().Clear();
        LevelCfgMgr::Instance().Clear();
    }
    static size_t RowCount() {
        return GameDataCfgMgr::Instance().Dict().size() + LanguageCfgMgr::Instance().Dict().size() +
               LevelCfgMgr::Instance().Dict().size();
    }
    static ConfigLoadResult Load(const std::vector<uint8_t>& bytes) {
        return ConfigManager::LoadConfigBytes(bytes, "test.bytes");
    }
};

TEST_F(ConfigTablesTest, RowsAreReadInFileOrderAndFoundById) {
    TableFile f;
    f.gameData = {{"speed", "2"}};
    // The cells stand in the order id, Chinese, English, Japanese, Korean. The third one is left
    // blank on purpose.
    f.language = {{"Hello", "你好", "", "こんにちは", "안녕"}};
    f.levels = {{100001, "Level_001", "note", "Hello", 5}, {100002, "Level_002", "", "Hello", 7}};
    f.tail = {0xDE, 0xAD};  // ignored
    LogCapture log;
    ASSERT_TRUE(Load(f.Bytes()));
    EXPECT_EQ(GameDataCfgMgr::Instance().GetDataByID("speed")->value, "2");
    const LanguageCfg* hello = LanguageCfgMgr::Instance().GetDataByID("Hello");
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->Chinese, "你好");
    EXPECT_EQ(hello->English, "") << "a text of 0 bytes is the blank text";
    EXPECT_EQ(hello->Korean, "안녕");
    const LevelCfg* two = LevelCfgMgr::Instance().GetDataByID(100002);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->templateName, "Level_002");
    EXPECT_EQ(two->countdownSeconds, 7);
    EXPECT_EQ(LevelCfgMgr::Instance().GetDataByID(100001)->extraText, "note");
    // An id that is not there gives a null pointer and no log line, as the error count of 0 at the
    // end confirms.
    EXPECT_EQ(LevelCfgMgr::Instance().GetDataByID(999), nullptr);
    EXPECT_EQ(LanguageCfgMgr::Instance().GetDataByID("Nope"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(ConfigTablesTest, EdgesOfTheLayout) {
    // 16 bytes, the last 12 zero: three empty tables.
    std::vector<uint8_t> empty(16, 0);
    empty[0] = 'X';
    EXPECT_TRUE(Load(empty));
    EXPECT_EQ(RowCount(), 0u);

    // A count below 1 reads no rows; the next table's count follows at once.
    TableFile negative;
    // The file holds -5 where the Language count stands and no Language rows. A reader that
    // skipped anything for it would miss the Level count of 1 that comes next.
    negative.languageCount = -5;
    negative.levels = {{100003, "Level_003", "", "T", 5}};
    EXPECT_TRUE(Load(negative.Bytes()));
    EXPECT_EQ(LanguageCfgMgr::Instance().Dict().size(), 0u);
    EXPECT_NE(LevelCfgMgr::Instance().GetDataByID(100003), nullptr);
}

TEST_F(ConfigTablesTest, ALaterRowWithTheSameKeyWinsAndLoadsMerge) {
    TableFile f;
    f.levels = {{100001, "First", "", "T", 5}, {100001, "Second", "", "T", 6}};
    ASSERT_TRUE(Load(f.Bytes()));
    EXPECT_EQ(LevelCfgMgr::Instance().GetDataByID(100001)->templateName, "Second");

    TableFile other;
    other.levels = {{100009, "Nine", "", "T", 5}};
    ASSERT_TRUE(Load(other.Bytes()));
    ASSERT_TRUE(Load(other.Bytes()));
    // The two rows with id 100001 share one entry and 100009 adds the second, however often it is
    // loaded.
    EXPECT_EQ(LevelCfgMgr::Instance().Dict().size(), 2u) << "a second load merges; twice is like once";
}

TEST_F(ConfigTablesTest, ADamagedFileFailsWithOneClearLine) {
    TableFile f;
    f.language = {{"A", "a", "a", "a", "a"}};
    f.levels = {{100001, "Level_001", "", "A", 5}, {100002, "Level_002", "", "A", 5}};
    std::vector<uint8_t> whole = f.Bytes();
    // What the packer refuses, the reader refuses: a countdown that would win
    // at once, an id of no level.
    auto withRow = [&](LevelRow row) {
        TableFile g = f;
        g.levels.push_back(row);
        return g.Bytes();
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* says;
        // Counts rows over all three tables. The cut file keeps 1 Language and 1 Level row, which
        // makes 2; a bad third level row leaves 1 and 2, which makes 3.
        size_t rowsKept;
    };
    // Cutting 6 bytes off the end takes the 4 bytes of the last countdown and 2 more from the
    // title before it, so the break falls inside level row 2.
    const Case cases[] = {
        {"no data", {}, "shorter than its 4-byte header", 0},
        {"3 bytes", {1, 2, 3}, "shorter than its 4-byte header", 0},
        {"header only", {1, 2, 3, 4}, "GameData", 0},
        {"cut in the second level row", std::vector<uint8_t>(whole.begin(), whole.end() - 6), "Level table, row 2 of 2", 2},
        {"a countdown of 0", withRow({100003, "Level_003", "", "A", 0}),
         "Level table, row 3 of 3: level 100003: countdownSeconds 0 is not above 0", 3},
        {"a countdown below 0", withRow({100003, "Level_003", "", "A", -4}), "countdownSeconds -4", 3},
        {"a level id of 0", withRow({0, "Level_003", "", "A", 5}), "row 3 of 3: levelId 0 is not above 0", 3},
    };
    for (const Case& c : cases) {
        // Loads merge, so rows kept from the case before would spoil the count of this one.
        ClearTables();
        LogCapture log;
        ConfigLoadResult r = Load(c.bytes);
        EXPECT_FALSE(r) << c.name;
        // A failure is logged exactly once, with the file name in the line, while the result
        // carries the same failure for the caller.
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.name;
        EXPECT_TRUE(log.Contains("test.bytes", LogLevel::Error)) << c.name;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.name << ": " << r.error;
        EXPECT_EQ(RowCount(), c.rowsKept) << c.name << ": rows before the break stay";
    }
}

TEST_F(ConfigTablesTest, AMissingFileIsAFailureResultNotACrash) {
    LogCapture log;
    ConfigLoadResult r = ConfigManager::LoadConfig("Config/NoSuchTables.bytes");
    EXPECT_FALSE(r);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Config/NoSuchTables.bytes", LogLevel::Error));
}

// The development loader: the tables load the first time its object is
// active, and only then.
TEST_F(ConfigTablesTest, TestExcelLoadsTheShippedFileWhenItsObjectFirstBecomesActive) {
    World world;
    SceneObject* holder = SceneObject::Create("Tables");
    // The object is switched off before the component is added, so the component never sees an
    // active object until the test wants it to.
    holder->SetActive(false);
    holder->AddComponent<TestExcel>();
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(RowCount(), 0u) << "an inactive object loads nothing";

    holder->SetActive(true);
    // No frame runs between the activation and this check, so the load has to happen inside
    // SetActive itself.
    EXPECT_NE(LevelCfgMgr::Instance().GetDataByID(100001), nullptr);
    EXPECT_NE(LanguageCfgMgr::Instance().GetDataByID("Btn_Start"), nullptr);

    // With the tables emptied, a second load would show as rows. Otherwise the rows of the first
    // load would hide it.
    ClearTables();
    holder->SetActive(false);
    holder->SetActive(true);
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(RowCount(), 0u) << "loaded once, not at every activation";
}

// The file the build makes from Resources/Config/*.tsv.
TEST_F(ConfigTablesTest, TheShippedFileHasEveryLevelAndEveryTitleInFourLanguages) {
    ASSERT_TRUE(ConfigManager::LoadConfig(ConfigSettings::kConfigDataPath));
    for (int n = 1; n <= 80; ++n) {
        // Level numbers map to ids by adding 100000: level 7 is row 100007 and uses the template
        // Level_007.
        const LevelCfg* row = LevelCfgMgr::Instance().GetDataByID(100000 + n);
        ASSERT_NE(row, nullptr) << "level " << n;
        EXPECT_EQ(row->templateName, fmt::format("Level_{:03d}", n));
        EXPECT_GT(row->countdownSeconds, 0) << "level " << n;
        // The title in a level row is a key into the Language table, so a level without its text
        // is caught here.
        const LanguageCfg* title = LanguageCfgMgr::Instance().GetDataByID(row->titleKey);
        ASSERT_NE(title, nullptr) << row->titleKey;
        for (const std::string* text : {&title->Chinese, &title->English, &title->Japanese, &title->Korean})
            EXPECT_FALSE(text->empty()) << row->titleKey;
    }
    for (const char* key : {"Level_Label", "Tip_AdFailed", "Btn_Start", "Skin_Name_0", "Skin_Name_1"})
        EXPECT_NE(LanguageCfgMgr::Instance().GetDataByID(key), nullptr) << key;
}

// Mutated copies of the shipped file: each load either succeeds or fails with
// one clear error line; none crashes or trips a sanitizer.
TEST_F(ConfigTablesTest, MutatedTableFilesNeverCrashTheLoader) {
    // The file is read as raw bytes, not through the loader, so that copies of it can be altered
    // first.
    std::optional<std::filesystem::path> file = Resources::Find(ConfigSettings::kConfigDataPath, {".bytes"});
    ASSERT_TRUE(file);
    std::optional<std::string> raw = Resources::ReadFile(*file);
    ASSERT_TRUE(raw);
    const std::vector<uint8_t> original(raw->begin(), raw->end());
    // The fixed seed repeats the same sequence on every run with the same standard library, so a
    // failure reported as mutation i can be reproduced.
    std::mt19937 rng(20240611);
    // Gives 0 to n - 1. n must be at least 1, since 0 - 1 would wrap to the largest size_t.
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    int failures = 0;
    for (int i = 0; i < 4000; ++i) {
        std::vector<uint8_t> bytes = original;
        // Applies 1 to 4 changes. A cut at position 0 or an erase can empty the data, and the loop
        // then stops before pick would be asked for a position in nothing.
        for (int m = 0, count = 1 + int(pick(4)); m < count && !bytes.empty(); ++m) {
            size_t at = pick(bytes.size());
            switch (pick(5)) {
            case 0: bytes[at] ^= uint8_t(1u << pick(8)); break;
            case 1: bytes.resize(at); break;
            case 2: bytes.insert(bytes.begin() + long(at), uint8_t(pick(256))); break;
            case 3:  // a large count or length where one may stand
                // Writes FF FF FF 7F, which read as a little-endian int32 is 2147483647, the
                // largest count there is. Near the end of the data fewer bytes are written.
                for (size_t k = 0; k < 4 && at + k < bytes.size(); ++k) bytes[at + k] = k == 3 ? 0x7F : 0xFF;
                break;
            // Removes 1 to 64 bytes from the chosen position, cut short at the end of the data.
            default: bytes.erase(bytes.begin() + long(at), bytes.begin() + long(std::min(bytes.size(), at + 1 + pick(64))));
            }
        }
        ClearTables();
        LogCapture log;
        ConfigLoadResult r = Load(bytes);
        // Success is a valid outcome too: a changed letter inside a text, for example, still
        // leaves a readable file.
        if (!r) {
            ++failures;
            EXPECT_EQ(log.Count(LogLevel::Error), 1) << "mutation " << i;
            EXPECT_FALSE(r.error.empty()) << "mutation " << i;
        }
    }
    // Guards the test itself. If nearly every altered copy loaded, the error checks above would
    // hardly ever run.
    EXPECT_GT(failures, 1500) << "the mutations should mostly break the file";
}

}  // namespace
}  // namespace lg::test
