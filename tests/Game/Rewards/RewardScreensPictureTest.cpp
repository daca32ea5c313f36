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
    Color sky = image.At(20, 400);
    EXPECT_TRUE(sky.b > sky.r) << "the day background: " << Describe(sky);
}

INSTANTIATE_TEST_SUITE_P(Languages, RewardScreensPictureTest, ::testing::Values("en_US.UTF-8", "zh_CN.UTF-8"),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

}  // namespace
}  // namespace lg::test
