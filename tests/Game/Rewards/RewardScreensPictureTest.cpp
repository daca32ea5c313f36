// Pictures of the win screen with its multiplier needle and of the skin
// collection, drawn headless through the real game in English and in
// Chinese, saved for a person to look at (the build tree's tests/output),
// and checked at a few pixels whose colour follows from the screens.

#include <gtest/gtest.h>

#include "Engine/Render/RenderSystem.h"
#include "Engine/RenderBackend/RenderDevice.h"
#include "Framework/Localization/SystemLanguage.h"
#include "Game/Data/UserInfo.h"
#include "Game/Level/BasicLevelLogic.h"
#include "Game/Rewards/GameRun.h"
#include "support/RenderFixture.h"

namespace lg::test {
namespace {

class RewardScreensPictureTest : public GameRunTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        SystemLanguage::SetSource([] { return std::string(GetParam()); });
        GameRunTest::SetUp();
        mDevice = CreateSoftwareRenderDevice({720, 1280});
        ASSERT_NE(mDevice, nullptr);
        GetWorld().System<RenderSystem>().SetDevice(mDevice.get());
        StartGame();
    }
    void TearDown() override {
        GetWorld().System<RenderSystem>().SetDevice(nullptr);
        GameRunTest::TearDown();
        mDevice.reset();
        SystemLanguage::SetSource({});
    }
    PixelImage Save(const std::string& name) {
        PixelImage image = GetWorld().System<RenderSystem>().Capture();
        std::string error;
        EXPECT_TRUE(image.SavePng(OutputPath(name + "_" + std::string(GetParam()).substr(0, 2) + ".png"), error)) << error;
        return image;
    }
    std::unique_ptr<RenderDevice> mDevice;
};

TEST_P(RewardScreensPictureTest, WinScreenWithTheNeedle) {
    EnterLevel();
    UserInfo::SetMMOLevel(3);
    BasicLevelLogic::Instance()->OnGameWin();
    Step(150);  // the needle has moved, no thanks has come
    PixelImage image = Save("win_screen");
    ASSERT_FALSE(image.Empty());
    Color claim = image.At(360 + 160, 640 + 350);  // the green ad button, right of its text
    EXPECT_TRUE(claim.g > claim.r + 0.1f && claim.g > claim.b + 0.1f) << "green: " << Describe(claim);
}

TEST_P(RewardScreensPictureTest, SkinCollection) {
    UI().ShowUIForms("UISkin");
    Step(20);
    PixelImage image = Save("skin_collection");
    ASSERT_FALSE(image.Empty());
    // Points of the screen's own drawing, none of which the main screen
    // behind it has: the preview panel's cream left of the model, the
    // second cell's pale blue square above its model's shoulder, and the
    // one page dot in the worn skin's yellow.
    Color panel = image.At(150, 480);
    EXPECT_TRUE(panel.r > 0.95f && panel.g > 0.92f && panel.b < panel.r - 0.05f) << "cream: " << Describe(panel);
    Color cell = image.At(450, 870);
    EXPECT_TRUE(cell.b > 0.95f && cell.b > cell.r + 0.05f && cell.b > cell.g) << "pale blue: " << Describe(cell);
    Color dot = image.At(360, 1110);
    EXPECT_TRUE(dot.r > 0.9f && dot.g > 0.65f && dot.g < 0.9f && dot.b < 0.4f) << "yellow: " << Describe(dot);
}

INSTANTIATE_TEST_SUITE_P(Languages, RewardScreensPictureTest, ::testing::Values("en_US.UTF-8", "zh_CN.UTF-8"),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

}  // namespace
}  // namespace lg::test
