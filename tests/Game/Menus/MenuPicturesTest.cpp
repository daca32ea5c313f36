// Pictures of the menu screens as a player sees them, drawn headless in
// English and in Chinese: the main screen with the top bar, the level list
// of a player at level 14, and the settings pop-up; the main screen also
// while a gain flies to the top bar. They go to the build
// tree's tests/output for a person to look at; the checks here only catch
// a screen that draws nothing where its parts belong.

#include <gtest/gtest.h>

#include "Game/Data/UserInfo.h"
#include "MenuFixture.h"

namespace lg::test {
namespace {

class MenuPicturesTest : public MenuFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        UseLanguage(GetParam());
        UseDevice({720, 1280});
    }
    std::string Name(const std::string& screen) const {
        std::string tag = GetParam();
        return "menus_" + screen + "_" + tag.substr(0, 2) + ".png";
    }
    /// Pixels of a row span that are not the colour at its left end (some drawing is there).
    static int Varied(const PixelImage& image, int y, int x0, int x1) {
        int n = 0;
        for (int x = x0; x < x1; ++x) n += Near(image.At(x, y), image.At(x0, y), 0.1f) ? 0 : 1;
        return n;
    }
};

TEST_P(MenuPicturesTest, MainScreenLevelListAndSettings) {
    LevelInfo info = UserInfo::GetLevelInfoByType(LevelType::Basic);
    info.CurSelectLv = 14;
    info.MaxPlayerLv = 14;
    UserInfo::SetLevelInfoByType(LevelType::Basic, info);
    UserInfo::SetKey(1250);

    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(SaveShot(Name("main")));
    PixelImage main = Capture();
    EXPECT_GT(Varied(main, 730, 100, 620), 50) << "the start button row";
    UserInfo::SetKey(1450);
    Wait(0.7f);
    ASSERT_TRUE(SaveShot(Name("main_coins")));  // the gain pop and the icons on their way

    ASSERT_TRUE(Open("UIBasicLevelList"));
    Wait(0.6f);
    ASSERT_TRUE(SaveShot(Name("levels")));
    ASSERT_TRUE(Tap("Normal/UIBasicLevelList/Frame/Button_Back"));

    ASSERT_TRUE(Open("UISetting"));
    Wait(0.3f);
    ASSERT_TRUE(SaveShot(Name("settings")));
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuPicturesTest, ::testing::Values("en", "zh_CN"),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

}  // namespace
}  // namespace lg::test
