// The module's own text table: every text in all four languages with the
// same placeholders, every key the module's templates show is in it, and
// the lookup answers in the chosen language with its font.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "Engine/UI/Text.h"
#include "Engine/Core/Resources.h"
#include "Framework/Localization/LanguageConfig.h"
#include "Framework/Localization/SystemLanguage.h"
#include "MMO/Data/MMOLanguage.h"
#include "MMO/Data/MMOTableText.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

namespace fs = std::filesystem;

// A multiset ignores order but counts repeats. Translations may swap {0} and {1} to suit their
// grammar, but a text that shows {0} twice does not match one that shows it once.
std::multiset<std::string> Placeholders(const std::string& text) {
    std::multiset<std::string> found;
    static const std::regex placeholder(R"(\{\d+\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// Walks the whole tree, and goes on below a node that matched, so nested texts are found as well.
// The set folds a key used in many places into one.
void CollectKeys(const nlohmann::json& node, std::set<std::string>& keys) {
    if (node.is_object()) {
        // Calling value on anything but an object throws, hence the is_object test first. A type
        // or Key that is not a string throws too and fails the test.
        if (node.value("type", "") == "MMOLangText" && node.contains("Key")) keys.insert(node["Key"].get<std::string>());
        for (const auto& [name, value] : node.items()) CollectKeys(value, keys);
    } else if (node.is_array()) {
        for (const auto& value : node) CollectKeys(value, keys);
    }
}

TEST(MMOTextsTest, EveryTextIsInAllFourLanguagesWithTheSamePlaceholders) {
    UseTestResources();
    // Drops a table cached by an earlier test, so the rows come from the resources just selected.
    MMOTableText::Unload();
    const MMOTableText& table = MMOTableText::Instance();
    // Guards the loop below, which would pass without checking anything if the table came up
    // empty.
    ASSERT_GT(table.Count(), 40);
    std::set<std::string> ids;
    for (const MMODataText* row : table.GetAll()) {
        SCOPED_TRACE(row->Id);
        EXPECT_TRUE(ids.insert(row->Id).second) << "ids are unique";
        // English is the reference for the other three, so its own comparison always holds; only
        // the check for empty text matters for it.
        for (const std::string* text : {&row->Chinese, &row->English, &row->Japanese, &row->Korean}) {
            EXPECT_FALSE(text->empty());
            EXPECT_EQ(Placeholders(*text), Placeholders(row->English));
        }
    }
}

TEST(MMOTextsTest, EveryTextTheTemplatesShowIsInTheTable) {
    UseTestResources();
    MMOTableText::Unload();
    std::set<std::string> keys;
    const fs::path resources = LG_RESOURCES_DIR;
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(resources / "MMO"))
        if (e.path().extension() == ".json") files.push_back(e.path());
    // Lies outside the MMO folder, so the directory walk above does not reach it.
    files.push_back(resources / "UIForms" / "UIFixed.json");
    for (const fs::path& file : files) {
        std::ifstream in(file);
        // The two flags let a malformed file throw, which fails the test, and let the parser skip
        // comments.
        CollectKeys(nlohmann::json::parse(in, nullptr, true, true), keys);
    }
    ASSERT_GT(keys.size(), 30u);
    for (const std::string& key : keys) EXPECT_TRUE(MMOLanguage::Has(key)) << key;
}

TEST(MMOTextsTest, TheLookupAnswersInTheChosenLanguageAndNamesItsFont) {
    UseTestResources();
    MMOTableText::Unload();
    struct Case {
        const char* system;
        const char* forcing;  // a settings folder that forces a language, or none
        const char* skip;
        const char* font;
    };
    // French has no texts of its own and falls back to English. In the last two cases the forced
    // language must win over the system's.
    const Case cases[] = {{"zh_CN.UTF-8", nullptr, "跳过", "zh"},
                          {"en_US.UTF-8", nullptr, "Skip", "en"},
                          {"fr_FR", nullptr, "Skip", "en"},
                          {"en_US", "JapaneseDebug", "スキップ", "ja"},
                          {"zh_CN", "KoreanDebug", "건너뛰기", "ko"}};
    const auto roots = Resources::Roots();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        auto withFolder = roots;
        // Goes in front of the normal roots so that its settings are found first. Each case starts
        // again from the saved roots, so one forced language does not reach the next.
        if (c.forcing) withFolder.insert(withFolder.begin(), std::string(LG_TEST_FIXTURES_DIR) + "/Language/" + c.forcing);
        Resources::SetRoots(withFolder);
        // The settings must be read again after the roots change; otherwise the previous case's
        // language would still hold.
        LanguageConfig::Reload();
        const std::string tag = c.system;
        SystemLanguage::SetSource([tag] { return tag; });
        Text text;
        MMOLanguage::Apply(text, "MMO_Movie_Skip");
        EXPECT_EQ(text.GetText(), c.skip);
        EXPECT_EQ(text.Language(), c.font);
    }
    SystemLanguage::SetSource(nullptr);
    Resources::SetRoots(roots);
    LanguageConfig::Reload();
    // The source and roots are back to normal by now, so these checks look for a line break, a key
    // and a number instead of words in one language. An unknown key answers with itself.
    EXPECT_EQ(MMOLanguage::Get("MMO_Loading_NoInternet").find('\n') != std::string::npos, true) << "line breaks";
    EXPECT_EQ(MMOLanguage::Get("MMO_No_Such_Text"), "MMO_No_Such_Text");
    EXPECT_EQ(MMOLanguage::Format("MMO_Install_Title", 1500).find("1500") != std::string::npos, true);
}

}  // namespace
}  // namespace lg::test
