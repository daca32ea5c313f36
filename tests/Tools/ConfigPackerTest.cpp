// The config packer: good sheets become a file the game loads back exactly;
// every authoring mistake is one line naming the file and the line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Engine/Core/Log.h"
#include "Framework/Config/ConfigManager.h"
#include "Framework/Config/LanguageCfg.h"
#include "Framework/Config/LevelCfg.h"
#include "tools/config_packer/ConfigSheets.h"

namespace lg::test {
namespace {
using tools::Sheet;

// Builds small tab-separated sheets in memory or in a temporary folder, packs them, and checks
// either the rows the game loads back or the text of the first error. Sheets parses the three
// texts into one list and shares its error list with the packing step, so a mistake may surface in
// either stage. The packed bytes are read through the game's own ConfigManager into the singleton
// tables, which have to be emptied first. This first sheet has a header and no rows, which the
// packer accepts.
const char* kGameData = "key\tvalue\n";
// The doubled backslashes put the two characters backslash and n into the cell, so it is the
// packer that has to turn them into a line break. A comment line, a blank line and one CR LF line
// end are mixed in to show that they do not disturb the rows around them.
const char* kLanguage =
    "# texts\n"
    "Id\tChinese\tEnglish\tJapanese\tKorean\n"
    "Title_A\t甲\tFirst\\nline\t一\t하나\n"
    "\n"
    "Title_B\t乙\tTab\\there \\\\ ok\t二\t둘\r\n";
// The first row leaves extraText empty between two tabs: an empty cell still counts as a cell, and
// this column may be blank.
const char* kLevel =
    "levelId\ttemplateName\textraText\ttitleKey\tcountdownSeconds\n"
    "100001\tLevel_001\t\tTitle_A\t5\n"
    "100002\tLevel_002\tnote\tTitle_B\t12\n";

std::vector<Sheet> Sheets(const char* gameData, const char* language, const char* level,
                          std::vector<std::string>& errors) {
    std::vector<Sheet> out;
    // A sheet that does not parse is left out of the list and leaves its reason in errors, so
    // callers must look at errors before they trust the list to hold three sheets.
    for (auto [text, name] : {std::pair{gameData, "GameData.tsv"}, {language, "Language.tsv"}, {level, "Level.tsv"}})
        if (auto s = tools::ParseSheet(text, name, errors)) out.push_back(*s);
    return out;
}

TEST(ConfigPackerTest, PackedSheetsLoadBackExactly) {
    std::vector<std::string> errors;
    std::optional<std::vector<uint8_t>> bytes = tools::PackConfigTables(Sheets(kGameData, kLanguage, kLevel, errors), errors);
    ASSERT_TRUE(bytes) << (errors.empty() ? "" : errors[0]);
    // The packed file opens with these four characters, ahead of the table data.
    EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + 4), "LGC1");
    // Both tables are singletons that outlive a test; emptied here, they can answer the lookups
    // below only with rows from the packed bytes.
    LanguageCfgMgr::Instance().Clear();
    LevelCfgMgr::Instance().Clear();
    ASSERT_TRUE(ConfigManager::LoadConfigBytes(*bytes, "packed"));
    EXPECT_EQ(LanguageCfgMgr::Instance().GetDataByID("Title_A")->English, "First\nline");
    EXPECT_EQ(LanguageCfgMgr::Instance().GetDataByID("Title_B")->English, "Tab\there \\ ok");
    EXPECT_EQ(LanguageCfgMgr::Instance().GetDataByID("Title_B")->Korean, "둘") << "a CR line end is dropped";
    const LevelCfg* two = LevelCfgMgr::Instance().GetDataByID(100002);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->extraText, "note");
    EXPECT_EQ(two->countdownSeconds, 12);
}

TEST(ConfigPackerTest, AuthoringMistakesAreReportedByFileAndLine) {
    struct Case {
        const char* name;
        const char* language;
        const char* level;
        const char* says;
    };
    const Case cases[] = {
        {"columns renamed", kLanguage, "id\ttemplateName\textraText\ttitleKey\tcountdownSeconds\n",
         "Level.tsv: the columns must be exactly: levelId, templateName, extraText, titleKey, countdownSeconds"},
        {"a cell missing", kLanguage, "levelId\ttemplateName\textraText\ttitleKey\tcountdownSeconds\n100001\tL\tT\t5\n",
         "Level.tsv:2: 4 cells, the table has 5 columns"},
        {"a number that is not", kLanguage,
         "levelId\ttemplateName\textraText\ttitleKey\tcountdownSeconds\n100001\tL\t\tTitle_A\tfive\n",
         "Level.tsv:2: countdownSeconds: 'five' is not a whole number"},
        {"a repeated id", kLanguage,
         "levelId\ttemplateName\textraText\ttitleKey\tcountdownSeconds\n100001\tL\t\tTitle_A\t5\n100001\tM\t\tTitle_A\t5\n",
         "Level.tsv:3: key '100001' repeats line 2"},
        {"a blank text", "Id\tChinese\tEnglish\tJapanese\tKorean\nTitle_A\t甲\t\t一\t하나\n",
         "levelId\ttemplateName\textraText\ttitleKey\tcountdownSeconds\n", "Language.tsv:2: English is blank"},
        {"a title with no text", kLanguage,
         "levelId\ttemplateName\textraText\ttitleKey\tcountdownSeconds\n100001\tL\t\tTitle_Z\t5\n",
         "Level.tsv:2: titleKey 'Title_Z' has no Language row"},
        {"no countdown", kLanguage,
         "levelId\ttemplateName\textraText\ttitleKey\tcountdownSeconds\n100001\tL\t\tTitle_A\t0\n",
         "Level.tsv:2: countdownSeconds must be above 0"},
        {"a bad escape", "Id\tChinese\tEnglish\tJapanese\tKorean\nTitle_A\t甲\ta\\qb\t一\t하나\n", kLevel,
         "Language.tsv:2: unknown escape '\\q'"},
        {"not UTF-8", "Id\tChinese\tEnglish\tJapanese\tKorean\nTitle_A\t\xC3\tx\tx\tx\n", kLevel,
         "Language.tsv: not valid UTF-8 text"},
        {"no header", kLanguage, "# only a comment\n", "Level.tsv: no header line naming the columns"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        std::vector<Sheet> sheets = Sheets(kGameData, c.language, c.level, errors);
        // Packing is tried only when parsing left no error; otherwise nullopt stands in for its
        // result. Either way the case must yield no bytes.
        EXPECT_FALSE(errors.empty() ? tools::PackConfigTables(sheets, errors) : std::nullopt) << c.name;
        ASSERT_FALSE(errors.empty()) << c.name;
        // The first message is compared whole, wording included; further messages after it are
        // allowed.
        EXPECT_EQ(errors[0], c.says) << c.name;
    }
}

TEST(ConfigPackerTest, AFolderWithAnUnknownSheetIsRefused) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("lg_packer_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Each stream is a temporary that closes at the end of its statement, so the sheets are fully
    // written before the folder is packed.
    for (auto [name, text] : {std::pair{"GameData.tsv", kGameData}, {"Language.tsv", kLanguage}, {"Level.tsv", kLevel},
                              {"Skins.tsv", "a\tb\n"}})
        std::ofstream(dir / name) << text;
    std::vector<std::string> errors;
    EXPECT_FALSE(tools::PackConfigFolder(dir, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Skins.tsv: no table of that name"), std::string::npos) << errors[0];
    // With the extra sheet gone the same folder packs, which shows that Skins.tsv alone caused the
    // refusal.
    std::filesystem::remove(dir / "Skins.tsv");
    errors.clear();
    EXPECT_TRUE(tools::PackConfigFolder(dir, errors));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace lg::test
