// Pictures of the module's screens as a player sees them, drawn headless at
// the design size in English and in Chinese, over a stand-in of the game's
// screen. They go to the build tree's tests/output for a person to look at:
//
//   build/tests/test_mmo --gtest_filter='*MMOScreenPictures*'
//   # build/tests/output/mmo_<screen>_<en|zh>.png

#include <gtest/gtest.h>

#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/RenderBackend/RenderDevice.h"
#include "Engine/Core/Resources.h"
#include "Engine/Net/InternetReachability.h"
#include "Engine/Template/Template.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/Localization/LanguageConfig.h"
#include "Framework/Localization/SystemLanguage.h"
#include "MMO/Data/MMOLanguage.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Net/MMOAPIRequestManager.h"
#include "MMO/Net/MMORespond.h"
#include "MMO/UI/Bonus/MMOUIBonusGeneral.h"
#include "MMO/UI/Bonus/MMOUIBonusInstall.h"
#include "MMO/UI/Bonus/MMOUIBubble.h"
#include "MMO/UI/Screens/MMOUIHelp.h"
#include "MMO/UI/Screens/MMOUIInviteVerify.h"
#include "MMO/UI/Screens/MMOUILoading.h"
#include "MMO/UI/Screens/MMOUIMain.h"
#include "MMO/UI/Screens/MMOUINoConnection.h"
#include "MMO/UI/Screens/MMOUIWaiting.h"
#include "MMO/UI/Widgets/MMOLevelBar.h"
#include "MMO/UI/Widgets/MMOMovie.h"
#include "MMOPictureBackdrop.h"
#include "MMOScreenFixture.h"
#include "support/RenderFixture.h"

namespace lg::test {
namespace {

// The parameter is a system language tag, so the language is picked the way a device would report
// it and not set in the module.
class MMOScreenPicturesTest : public MMOScreenTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        const std::string tag = GetParam();
        // The source is set and the configuration reloaded before the base set-up, so the world
        // and the module start in this language. The tag is captured by value because the source
        // outlives this method.
        SystemLanguage::SetSource([tag] { return tag; });
        LanguageConfig::Reload();
        MMOScreenTest::SetUp();
        device = CreateSoftwareRenderDevice({720, 1280});
        ASSERT_TRUE(device);
        world->System<RenderSystem>().SetDevice(device.get());
        MakeGameBackdrop();
    }
    // The render system holds a plain pointer to the device. It is cleared while the world still
    // exists, and the device is freed only after the world is gone. The language source is put
    // back last, so later tests do not inherit this one's tag.
    void TearDown() override {
        world->System<RenderSystem>().SetDevice(nullptr);
        MMOScreenTest::TearDown();
        device.reset();
        SystemLanguage::SetSource(nullptr);
        LanguageConfig::Reload();
    }
    // The first two letters name the file: "zh_CN.UTF-8" gives mmo_tip_zh.png. An empty capture
    // ends this helper but not the test, so the remaining pictures are still tried.
    void Shot(const std::string& name) {
        PixelImage image = world->System<RenderSystem>().Capture();
        ASSERT_FALSE(image.Empty());
        std::string error;
        const std::string lang = std::string(GetParam()).substr(0, 2);
        EXPECT_TRUE(image.SavePng(OutputPath("mmo_" + name + "_" + lang + ".png"), error)) << error;
    }
    std::unique_ptr<RenderDevice> device;
};

TEST_P(MMOScreenPicturesTest, EveryScreen) {
    MakeRegisteredUser();
    agent.diamond = 23450;
    agent.config["BonusDiamond"] = "1000";
    bool online = true;
    InternetReachability::SetSource([&] { return online; });
    // The name is emptied for the start and filled in again below, before the main screen is
    // pictured.
    MMOUserData::Instance().SetUsername("");
    StartModule();
    StepSeconds(4);
    Shot("loading_first");
    // The connection drops while the loading screen is up, so one start-up gives both of its
    // pictures.
    online = false;
    StepSeconds(7);
    Shot("loading_no_internet");
    online = true;
    // The focus event follows the connection's return, so the module meets a working connection
    // when it wakes.
    Module().OnApplicationFocus(true);
    StepSeconds(0.2f);
    Module().StartGame(nullptr);
    StepSeconds(0.7f);
    MMOUserData::Instance().SetUsername("builder_kid");

    // No service runs in this test, so a login reply is put into the request manager by hand. It
    // has to be there before the main screen opens, which then has a player ID to show.
    MMORespondLogin login;
    login.orvane_id = "OV7F3A9C21";
    MMOAPIRequestManager::Instance()->SetData(login);
    Module().Enter(0);
    StepSeconds(0.5f);
    Shot("main_tasks");
    Module().ShowTip(MMOLanguage::Get("MMO_Invite_EmptyTip"));
    StepSeconds(0.5f);
    Shot("tip");
    // Lets the tip run out, so it is not in the picture of the skins.
    StepSeconds(1.5f);
    Module().Enter(1);
    StepSeconds(0.5f);
    Shot("main_skins");
    Tap("MMOUITop/Bar/Button_Help");
    StepSeconds(0.5f);
    Shot("help");
    Screens().CloseAll();
    Module().Exit();
    StepSeconds(0.2f);

    Module().PopBonusGeneral(MMOBonusType::LevelProgress, nullptr);
    StepSeconds(0.5f);
    Shot("bonus_general");
    Screens().CloseAll();
    Module().PopBonusInstall(nullptr);
    StepSeconds(0.5f);
    Shot("bonus_install");
    Screens().CloseAll();
    Module().PopSkinPiece(nullptr);
    StepSeconds(0.8f);
    Shot("skin_piece");
    Screens().CloseAll();
    Screens().OpenUI<MMOUIBubble>();
    StepSeconds(5);
    Shot("bubble");
    Screens().CloseUI<MMOUIBubble>();

    Module().PopVerifyInvitation();
    StepSeconds(0.5f);
    Shot("invite_code");
    // The service's two answers are played by calling the handlers directly. The refusal comes
    // first, so one opening of the pop-up shows both outcomes.
    Screen<MMOUIInviteVerify>()->OnFail(400);
    Step();
    Shot("invite_refused");
    Screen<MMOUIInviteVerify>()->OnSuccess("{}");
    Step();
    Shot("invite_accepted");
    Screens().CloseAll();
    Screens().OpenUI<MMOUIWaiting>();
    StepSeconds(0.3f);
    Shot("waiting");
    Screens().CloseUI<MMOUIWaiting>();
    Screens().OpenUI<MMOUINoConnection>();
    Step();
    Shot("no_connection");
    Screens().CloseUI<MMOUINoConnection>();

    // The level bar on an overlay of its own, at two thirds as the game's overlay draws it.
    SceneObject* overlay = SceneObject::Create("Overlay");
    // The overlay gets its own canvas, so the bar is drawn without any of the module's screens.
    overlay->AddComponent<RectTransform>();
    overlay->AddComponent<Canvas>();
    SceneObject* made = Resources::Load<Template>("MMO/Prefabs/Parts/LevelBar")->Instantiate(overlay);
    made->GetTransform().SetLocalScale({0.66f, 0.66f});
    auto* bar = made->GetComponent<MMOLevelBar>();
    bar->InitBar(9, 20, 5);
    bar->PassLevel(10, nullptr);
    // Half a second after the level is passed, the bar is pictured with its change under way or
    // just done.
    StepSeconds(0.5f);
    Shot("level_bar");
    // The bar is removed so that it does not show in the pictures of the movie.
    Destroy(made);

    // Made without a parent, unlike the bar. The pictures fall 3.5 and 11.5 seconds after Init.
    SceneObject* movie = Resources::Load<Template>("MMO/Prefabs/MMOMovie")->Instantiate();
    movie->GetComponent<MMOMovie>()->Init();
    StepSeconds(3.5f);
    Shot("movie_1");
    StepSeconds(8);
    Shot("movie_3");
}

INSTANTIATE_TEST_SUITE_P(Languages, MMOScreenPicturesTest, testing::Values("en_US.UTF-8", "zh_CN.UTF-8"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // full tag with its dot and dash cannot be used; "en" and "zh" can.
                             return std::string(info.param).substr(0, 2);
                         });

}  // namespace
}  // namespace lg::test
