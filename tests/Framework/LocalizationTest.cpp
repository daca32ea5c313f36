// Localisation: the system language read from the environment or an
// installed source, the settings asset with its forced language and its
// own texts, the lookup in the Language table, and the components that
// localise texts and images.

#include <gtest/gtest.h>

#include <cstdlib>

#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/TextMesh.h"
#include "Engine/Text/TextLanguage.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SpriteMetrics.h"
#include "Engine/UI/Text.h"
#include "Framework/Config/LanguageCfg.h"
#include "Framework/Localization/LangImage.h"
#include "Framework/Localization/LangTMPText.h"
#include "Framework/Localization/LangText.h"
#include "Framework/Localization/LanguageConfig.h"
#include "Framework/Localization/LanguageTool.h"
#include "Framework/Localization/SystemLanguage.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

/// Sets the system language for a test and restores the defaults after it.
class LocalizationTest : public WorldTest {
protected:
    // Reloading drops settings that an earlier test may have selected, and the fixed tag keeps the
    // environment of the machine running the tests from deciding the results.
    void SetUp() override {
        WorldTest::SetUp();
        LanguageConfig::Reload();
        SetSystem("en_US.UTF-8");
    }
    // A null source hands the choice back to the environment. Source and settings are static, so
    // without this they would reach into the next test.
    void TearDown() override {
        SystemLanguage::SetSource(nullptr);
        LanguageConfig::Reload();
        WorldTest::TearDown();
    }
    // The tag is captured by value because the source runs at later lookups, when this parameter
    // no longer exists.
    static void SetSystem(std::string tag) {
        SystemLanguage::SetSource([tag] { return tag; });
    }
    // The folder goes in front of the existing roots so that its settings asset is found first,
    // while everything it lacks still resolves through the others. The reload is needed because
    // the settings instance keeps what it has already read.
    static void UseLanguageFolder(const char* folder) {
        auto roots = Resources::Roots();
        roots.insert(roots.begin(), std::string(LG_TEST_FIXTURES_DIR) + "/Language/" + folder);
        Resources::SetRoots(roots);
        LanguageConfig::Reload();
    }
};

TEST(SystemLanguageTest, TheLanguageCodeIsThePartBeforeRegionScriptAndCharset) {
    // The code ends at the first of '_', '-', '.' or '@'. C and POSIX name no language, so they
    // give an empty code, also after cutting: "C.UTF-8" becomes "C" and then "".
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
        // Tells an unset variable from an empty one, since both are saved as an empty value and
        // must be restored differently.
        bool set;
    };
    std::vector<Saved> saved;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The value is copied into a string at once, because the pointer from getenv may stop
        // being valid when setenv changes the variable.
        const char* v = std::getenv(name);
        saved.push_back({name, v ? v : "", v != nullptr});
    }
    // The order is LC_ALL, LC_MESSAGES, LANG, and an empty value is passed over. Here LC_ALL is
    // empty, so ja wins over ko; with LC_ALL filled zh wins, and with the first two unset only
    // LANG remains.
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
    // Without a source the tag is taken from the environment once and kept, so changing LANG now
    // has no effect on it.
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(SystemLanguage::Tag(), "ko_KR.UTF-8") << "read once";
    SystemLanguage::SetSource([] { return std::string("ja"); });
    EXPECT_EQ(SystemLanguage::Tag(), "ja") << "an installed source takes over at once";
    SystemLanguage::SetSource(nullptr);

    // The checks above are EXPECT and not ASSERT, so a failed one does not return early and the
    // variables are restored anyway.
    for (const Saved& s : saved)
        if (s.set) setenv(s.name, s.value.c_str(), 1);
        else unsetenv(s.name);
}

TEST_F(LocalizationTest, TheAssetsIndexFollowsTheSystemUnlessALanguageIsForced) {
    // The indices are 0 for Chinese, 1 for English, 2 for Japanese and 3 for Korean. A language
    // outside these four, such as de, and a system with none, such as C, fall back to 1.
    const std::pair<const char*, int> cases[] = {
        {"zh_CN.UTF-8", 0}, {"zh_TW.UTF-8", 0}, {"zh-HK", 0}, {"en_GB", 1},
        {"ja_JP.UTF-8", 2}, {"ko_KR", 3},       {"de_DE", 1}, {"C", 1},
    };
    // If the asset forced a language, each case below would give the same index whatever the
    // system says, so the test stops here.
    ASSERT_FALSE(LanguageConfig::Instance().IsDebug) << "the game's own asset forces nothing";
    for (auto [tag, index] : cases) {
        SetSystem(tag);
        EXPECT_EQ(LanguageConfig::Instance().LangIndex(), index) << tag;
    }
    UseLanguageFolder("JapaneseDebug");
    // The system alone would give index 0; the result 2 shows that the forced language wins.
    SetSystem("zh_CN");
    EXPECT_EQ(LanguageConfig::Instance().LangIndex(), 2);
}

TEST_F(LocalizationTest, TheAssetsOwnTextsComeByFirstKeyOrAsTheKey) {
    UseLanguageFolder("JapaneseDebug");
    const LanguageConfig& config = LanguageConfig::Instance();
    EXPECT_EQ(config.GetLang("Hello"), "こんにちは") << "the first item of a key";
    EXPECT_EQ(config.GetLang("hello"), "hello") << "keys compare exactly";
    EXPECT_EQ(config.GetLang("Nope"), "Nope");
    // Capturing starts only here, so the count covers the "Short" lookup alone and says nothing
    // about the unknown keys above.
    LogCapture log;
    EXPECT_EQ(config.GetLang("Short"), "Short") << "no text for the language: the key, not a crash";
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

/// The Language table with a few rows of its own, for the lookups below.
class LanguageToolTest : public LocalizationTest {
protected:
    // Fills the table in memory, so the expected texts do not depend on the game's own data. After
    // the id the columns are Chinese, English, Japanese and Korean. In the second row "\\n" is two
    // characters, a backslash and an n, which is the escape that a lookup has to turn into a line
    // break.
    void SetUp() override {
        LocalizationTest::SetUp();
        auto& rows = LanguageCfgMgr::Instance().Dict();
        rows.clear();
        rows["Btn_Start"] = {"Btn_Start", "开始", "Play", "スタート", "시작"};
        rows["Two_Lines"] = {"Two_Lines", "第一行\\n第二行", "First\\nSecond", "一行目\\n二行目", "첫 줄\\n둘째 줄"};
    }
    // The hooks and the table are static, so both are undone here before the base fixture resets
    // the language.
    void TearDown() override {
        LanguageTool::Uninstall();
        LanguageCfgMgr::Instance().Clear();
        LocalizationTest::TearDown();
    }
    // Builds an object with a RectTransform and a T. The active flag is set before any component
    // is added, so with false nothing wakes until the test activates the object, which leaves time
    // to set keys or sprites.
    template <typename T>
    T* Make(const char* name, bool active = true) {
        SceneObject* o = SceneObject::Create(name);
        o->SetActive(active);
        o->AddComponent<RectTransform>();
        return o->AddComponent<T>();
    }
};

TEST_F(LanguageToolTest, EveryChineseSystemGetsTheChineseColumnAndEveryOtherTheEnglish) {
    // Japanese and Korean systems get English here, unlike the index of the settings asset, which
    // gives them 2 and 3. An empty tag also gives English.
    const std::tuple<const char*, LanguageType, const char*> cases[] = {
        {"zh_CN.UTF-8", LanguageType::Chinese, "开始"}, {"zh_TW.UTF-8", LanguageType::Chinese, "开始"},
        {"zh-Hant-HK", LanguageType::Chinese, "开始"},  {"en_US.UTF-8", LanguageType::English, "Play"},
        {"ja_JP.UTF-8", LanguageType::English, "Play"}, {"ko_KR.UTF-8", LanguageType::English, "Play"},
        {"", LanguageType::English, "Play"},
    };
    for (auto [tag, type, text] : cases) {
        SetSystem(tag);
        EXPECT_EQ(LanguageTool::GetLanguageValue("Btn_Start"), text) << tag;
        // The lookup itself updates LangType, so the type is checked after the text has been
        // fetched.
        EXPECT_EQ(LanguageTool::LangType, type) << tag;
    }
}

TEST_F(LanguageToolTest, TheSettingsCanForceJapanese) {
    UseLanguageFolder("JapaneseDebug");
    // A Chinese system would pick the first text column; the forced language overrides it for the
    // type and for the text.
    SetSystem("zh_CN.UTF-8");
    EXPECT_EQ(LanguageTool::GetLanguageType(), LanguageType::Japanese);
    EXPECT_EQ(LanguageTool::GetLanguageValue("Btn_Start"), "スタート");
}

TEST_F(LanguageToolTest, EveryTextHasTheLineBreakEscapeReplaced) {
    EXPECT_EQ(LanguageTool::GetLanguageValue("Two_Lines"), "First\nSecond");
    EXPECT_EQ(LanguageTool::GetLanguageValue("Btn_Start"), "Play") << "a text without it comes back unchanged";
    EXPECT_EQ(LanguageTool::ApplyReplacement("a\\nb\\n"), "a\nb\n");
    // The input is three characters: backslash, backslash, n. The second backslash and the n form
    // the escape, so one backslash and a line break remain. A doubled backslash does not protect
    // the escape.
    EXPECT_EQ(LanguageTool::ApplyReplacement("\\\\n"), "\\\n");
}

TEST_F(LanguageToolTest, AnUnknownIdComesBackAsItIsWithOneWarning) {
    LogCapture log;
    EXPECT_EQ(LanguageTool::GetLanguageValue("No_Such_Text"), "No_Such_Text");
    // The same unknown id is asked for twice on purpose: both calls return the id, but only one
    // warning may be written.
    EXPECT_EQ(LanguageTool::GetLanguageValue("No_Such_Text"), "No_Such_Text");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("No_Such_Text", LogLevel::Warning));
}

TEST_F(LanguageToolTest, TextComponentsLocaliseOnceWhenFirstActiveAndIgnoreSpaceAroundTheKey) {
    SetSystem("zh_TW");
    // The object starts inactive so that the key can be set before the component wakes and reads
    // it.
    Text* text = Make<Text>("Title", false);
    auto* lang = text->Owner().AddComponent<LangText>();
    lang->Key = "  Btn_Start\t ";
    EXPECT_EQ(text->GetText(), "") << "nothing before it is active";
    text->Owner().SetActive(true);
    EXPECT_EQ(text->GetText(), "开始");
    // The language changes and the object is switched off and on again. The text stays Chinese
    // because the component localises at its first activation only.
    SetSystem("en");
    text->Owner().SetActive(false);
    text->Owner().SetActive(true);
    EXPECT_EQ(text->GetText(), "开始") << "a shown text keeps its language";

    SceneObject* label = SceneObject::Create("Label");
    label->SetActive(false);
    auto* mesh = label->AddComponent<TextMesh>();
    // The key ends in a space and its text holds the escape, so this one case covers both the
    // trimming and the line break for a TextMesh.
    label->AddComponent<LangTMPText>()->Key = "Two_Lines ";
    label->SetActive(true);
    EXPECT_EQ(mesh->GetText(), "First\nSecond");

    LogCapture log;
    // This object has a LangText but no text component beside it, which gives a warning on
    // activation.
    SceneObject* bare = SceneObject::Create("Bare");
    bare->SetActive(false);
    bare->AddComponent<LangText>()->Key = "Btn_Start";
    bare->SetActive(true);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "no text to localise";
}

TEST_F(LanguageToolTest, InstalledItLocalisesKeyedTextsAndTheEngineDrawsInItsLanguage) {
    SetSystem("zh_CN");
    // Installing connects keyed Text components to the table and the engine's text language to the
    // system: it reads "zh" before any text has been looked up.
    LanguageTool::Install();
    EXPECT_EQ(TextLanguage::Current(), "zh");
    Text* text = Make<Text>("Keyed", false);
    text->SetKey("Btn_Start");
    EXPECT_EQ(text->GetText(), "开始");
    UseLanguageFolder("JapaneseDebug");
    // Switching the settings does not touch texts already shown; the text has to be refreshed to
    // look up its key again, and that lookup also moves the engine to "ja".
    text->RefreshLocalized();
    EXPECT_EQ(text->GetText(), "スタート");
    EXPECT_EQ(TextLanguage::Current(), "ja") << "the font follows the latest lookup";
    LanguageTool::Uninstall();
    EXPECT_EQ(TextLanguage::Current(), "en");
}

TEST_F(LanguageToolTest, ALocalisedImagePicksItsSpriteByLanguageAndTakesItsSize) {
    struct Case {
        std::vector<std::string> sprites;
        const char* system;
        // Null leaves the settings as they are, so the system language decides.
        const char* debugFolder;
        const char* expected;
    };
    const std::vector<std::string> two = {"Sprites/UI/Win", "Sprites/UI/Fail"};
    const std::vector<std::string> four = {"Sprites/UI/Win", "Sprites/UI/Fail", "Sprites/UI/Icon_Star",
                                           "Sprites/UI/Icon_Key"};
    // The sprite is picked by language position: Chinese 0, English 1, Japanese 2. In these cases
    // a position past the end gives the last sprite: English with one sprite gives Win, and
    // Japanese with two gives Fail. With four, Japanese reaches its own entry, Icon_Star.
    const Case cases[] = {
        {{"Sprites/UI/Win"}, "zh_CN", nullptr, "Sprites/UI/Win"},
        {{"Sprites/UI/Win"}, "en_US", nullptr, "Sprites/UI/Win"},
        {two, "zh_CN", nullptr, "Sprites/UI/Win"},
        {two, "en_US", nullptr, "Sprites/UI/Fail"},
        {two, "zh_CN", "JapaneseDebug", "Sprites/UI/Fail"},
        {four, "zh_CN", "JapaneseDebug", "Sprites/UI/Icon_Star"},
    };
    for (const Case& c : cases) {
        SetSystem(c.system);
        if (c.debugFolder) UseLanguageFolder(c.debugFolder);
        Image* image = Make<Image>("Badge", false);
        // The sprites are set while the object is inactive, since the component chooses on
        // activation.
        image->Owner().AddComponent<LangImage>()->mSpriteLang = c.sprites;
        image->Owner().SetActive(true);
        EXPECT_EQ(image->Sprite(), c.expected) << c.system << " with " << c.sprites.size();
        // The rectangle must have taken the native size of the chosen sprite, not kept the one it
        // was created with.
        EXPECT_EQ(image->GetRect()->Size(), *SpriteMetrics::NativeSize(c.expected));
        // A case may have put the JapaneseDebug folder in front, so the roots are reset and then
        // the settings reloaded, in that order. Otherwise later cases would stay forced to
        // Japanese.
        UseTestResources();
        LanguageConfig::Reload();
    }
}

TEST_F(LanguageToolTest, ALocalisedImageWithoutSpritesWarnsAndLeavesTheImage) {
    Image* image = Make<Image>("Badge", false);
    image->SetSprite("Sprites/UI/Win");
    image->Owner().AddComponent<LangImage>();
    // Capturing starts after the set-up, so the single warning comes from the activation with an
    // empty sprite list.
    LogCapture log;
    image->Owner().SetActive(true);
    EXPECT_EQ(image->Sprite(), "Sprites/UI/Win");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace lg::test
