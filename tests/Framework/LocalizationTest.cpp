// Localisation: the system language read from the environment or an
// installed source, the settings asset with its forced language and its
// own texts, the lookup in the Language table, and the components that
// localise texts and images.

#include <gtest/gtest.h>

#include <cstdlib>

#include "Engine/Template/Resources.h"
#include "Framework/Localization/LanguageConfig.h"
#include "Framework/Localization/SystemLanguage.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

/// Sets the system language for a test and restores the defaults after it.
class LocalizationTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LanguageConfig::Reload();
        SetSystem("en_US.UTF-8");
    }
    void TearDown() override {
        SystemLanguage::SetSource(nullptr);
        LanguageConfig::Reload();
        WorldTest::TearDown();
    }
    static void SetSystem(std::string tag) {
        SystemLanguage::SetSource([tag] { return tag; });
    }
    static void UseLanguageFolder(const char* folder) {
        auto roots = Resources::Roots();
        roots.insert(roots.begin(), std::string(LG_TEST_FIXTURES_DIR) + "/Language/" + folder);
        Resources::SetRoots(roots);
        LanguageConfig::Reload();
    }
};

TEST(SystemLanguageTest, TheLanguageCodeIsThePartBeforeRegionScriptAndCharset) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh_TW.UTF-8", "zh"}, {"zh-Hant", "zh"}, {"zh_CN", "zh"},     {"ja_JP.eucJP", "ja"},
        {"ko", "ko"},          {"en_US@euro", "en"}, {"fr-CA", "fr"}, {"C", ""},
        {"C.UTF-8", ""},       {"POSIX", ""},      {"", ""},
    };
    for (auto [tag, code] : cases) EXPECT_EQ(SystemLanguage::LanguageCode(tag), code) << tag;
}

TEST(SystemLanguageTest, TheEnvironmentIsReadAsPosixProgramsReadIt) {
    struct Saved {
        const char* name;
        std::string value;
        bool set;
    };
    std::vector<Saved> saved;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        saved.push_back({name, v ? v : "", v != nullptr});
    }
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    setenv("LANG", "ko_KR.UTF-8", 1);
    EXPECT_EQ(SystemLanguage::FromEnvironment(), "ja_JP.UTF-8") << "an empty LC_ALL does not count";
    setenv("LC_ALL", "zh_TW.UTF-8", 1);
    EXPECT_EQ(SystemLanguage::FromEnvironment(), "zh_TW.UTF-8");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(SystemLanguage::FromEnvironment(), "ko_KR.UTF-8");

    SystemLanguage::SetSource(nullptr);
    EXPECT_EQ(SystemLanguage::Tag(), "ko_KR.UTF-8");
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(SystemLanguage::Tag(), "ko_KR.UTF-8") << "read once";
    SystemLanguage::SetSource([] { return std::string("ja"); });
    EXPECT_EQ(SystemLanguage::Tag(), "ja") << "an installed source takes over at once";
    SystemLanguage::SetSource(nullptr);

    for (const Saved& s : saved)
        if (s.set) setenv(s.name, s.value.c_str(), 1);
        else unsetenv(s.name);
}

TEST_F(LocalizationTest, TheAssetsIndexFollowsTheSystemUnlessALanguageIsForced) {
    const std::pair<const char*, int> cases[] = {
        {"zh_CN.UTF-8", 0}, {"zh_TW.UTF-8", 0}, {"zh-HK", 0}, {"en_GB", 1},
        {"ja_JP.UTF-8", 2}, {"ko_KR", 3},       {"de_DE", 1}, {"C", 1},
    };
    ASSERT_FALSE(LanguageConfig::Instance().IsDebug) << "the game's own asset forces nothing";
    for (auto [tag, index] : cases) {
        SetSystem(tag);
        EXPECT_EQ(LanguageConfig::Instance().LangIndex(), index) << tag;
    }
    UseLanguageFolder("JapaneseDebug");
    SetSystem("zh_CN");
    EXPECT_EQ(LanguageConfig::Instance().LangIndex(), 2);
}

TEST_F(LocalizationTest, TheAssetsOwnTextsComeByFirstKeyOrAsTheKey) {
    UseLanguageFolder("JapaneseDebug");
    const LanguageConfig& config = LanguageConfig::Instance();
    EXPECT_EQ(config.GetLang("Hello"), "こんにちは") << "the first item of a key";
    EXPECT_EQ(config.GetLang("hello"), "hello") << "keys compare exactly";
    EXPECT_EQ(config.GetLang("Nope"), "Nope");
    LogCapture log;
    EXPECT_EQ(config.GetLang("Short"), "Short") << "no text for the language: the key, not a crash";
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace lg::test
