// The settings pop-up on its real template: each switch shows the button of
// its saved state, a tap flips, saves and applies it (volumes for sound),
// and reopening the screen several times never doubles a handler or a sound.

#include <gtest/gtest.h>

#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/SavePackage.h"
#include "Framework/Audio/AudioManager.h"
#include "Game/Data/UserData.h"
#include "Game/Data/UserInfo.h"
#include "Engine/Platform/UrlOpener.h"
#include "MenuFixture.h"
#include "SDK/Bridge/ORVNativeNames.h"
#include "support/SdkStandIn.h"

namespace lg::test {
namespace {

// The path starts below the canvas, which is the form Tap takes. Visible searches from the world
// instead and therefore puts "Canvas/" in front.
constexpr const char* kFrame = "PopUp/UISetting/Frame/";

class SettingsScreenTest : public MenuFixture {
protected:
    // The record stays as the fresh data folder gives it, so both switches start on. A failed
    // start is fatal here, and the test body then does not run.
    void SetUp() override {
        MenuFixture::SetUp();
        ASSERT_TRUE(StartGame());
    }
    // A button that is itself on but sits under a hidden parent counts as not visible. So does a
    // path that finds nothing, so a false answer says most beside a true one for the same button.
    bool Visible(const std::string& child) {
        SceneObject* o = GetWorld().FindObject(std::string("Canvas/") + kFrame + child);
        return o && o->ActiveInHierarchy();
    }
    /// Drops the open save file and preferences and reads them again, as a restart would.
    static void ReadSavedStateAgain() {
        // Both stores are dropped first and the load comes last, so that later checks see what was
        // written and not what was still in memory.
        SavePackage::ResetDefault();
        Preferences::ResetDefault();
        UserData::Load();
    }
};

TEST_F(SettingsScreenTest, SoundOffAndOnSwapsTheButtonsSetsTheVolumesAndIsSaved) {
    ASSERT_TRUE(Open("UISetting"));
    EXPECT_TRUE(Shown("UISetting"));
    EXPECT_TRUE(Visible("Row_Sound/Button_SoundON"));
    EXPECT_FALSE(Visible("Row_Sound/Button_SoundOFF"));
    EXPECT_TRUE(Visible("Button_Privacy"));

    ASSERT_TRUE(Tap(std::string(kFrame) + "Row_Sound/Button_SoundON"));
    EXPECT_FALSE(UserInfo::IsSound());
    EXPECT_EQ(AudioManager::AudioBackgroundVolumns, 0.0f);
    EXPECT_EQ(AudioManager::AudioEffectVolumns, 0.0f);
    EXPECT_FALSE(Visible("Row_Sound/Button_SoundON"));
    EXPECT_TRUE(Visible("Row_Sound/Button_SoundOFF"));

    ReadSavedStateAgain();
    EXPECT_FALSE(UserInfo::IsSound()) << "saved in the player record";
    // The default of -1 is no volume the switch sets, so a key that was never saved fails here and
    // cannot pass for a saved 0.
    EXPECT_EQ(Preferences::Default().GetFloat(AudioManager::kMusicVolumeKey, -1), 0.0f);
    EXPECT_EQ(Preferences::Default().GetFloat(AudioManager::kEffectVolumeKey, -1), 0.0f);

    ASSERT_TRUE(Tap(std::string(kFrame) + "Button_Close"));
    EXPECT_FALSE(Shown("UISetting"));
    ASSERT_TRUE(Open("UISetting"));
    EXPECT_TRUE(Visible("Row_Sound/Button_SoundOFF")) << "reopened with the saved state";
    EXPECT_FALSE(Visible("Row_Sound/Button_SoundON"));

    ASSERT_TRUE(Tap(std::string(kFrame) + "Row_Sound/Button_SoundOFF"));
    EXPECT_TRUE(UserInfo::IsSound());
    EXPECT_EQ(AudioManager::AudioBackgroundVolumns, 1.0f);
    EXPECT_EQ(AudioManager::AudioEffectVolumns, 1.0f);
    EXPECT_TRUE(Visible("Row_Sound/Button_SoundON"));
    ReadSavedStateAgain();
    EXPECT_TRUE(UserInfo::IsSound());
    EXPECT_EQ(Preferences::Default().GetFloat(AudioManager::kMusicVolumeKey, -1), 1.0f);
}

TEST_F(SettingsScreenTest, PrivacyOpensThePolicyPopUpAndTermsOpenTheirPageInTheBrowser) {
    std::vector<std::string> opened;
    // This opener notes the address and starts no browser. The list then shows which page was
    // asked for and that it was asked for once.
    SetUrlOpenerForTests([&](std::string_view url) {
        opened.emplace_back(url);
        return true;
    });
    ASSERT_TRUE(Open("UISetting"));
    ASSERT_TRUE(Tap(std::string(kFrame) + "Button_Privacy"));
    EXPECT_EQ(SdkStandIn::Current().Sdk().CallsOf(ORVNativeNames::kOpenPolicyPop).size(), 1u);
    ASSERT_TRUE(Tap(std::string(kFrame) + "Button_User"));
    SetUrlOpenerForTests({});
    EXPECT_EQ(opened, std::vector<std::string>{"https://lineguard.example.com/terms"}) << "the screen's address";
    // The two links take different ways out: the policy goes through the SDK bridge, the terms
    // through the URL opener, so the bridge's own browser call stays unused.
    EXPECT_TRUE(SdkStandIn::Current().Sdk().CallsOf(ORVNativeNames::kOpenUrlBrowser).empty());
}

TEST_F(SettingsScreenTest, VibrationFlipsAndIsSaved) {
    ASSERT_TRUE(Open("UISetting"));
    EXPECT_TRUE(Visible("Row_Shake/Button_ShakeON"));
    ASSERT_TRUE(Tap(std::string(kFrame) + "Row_Shake/Button_ShakeON"));
    EXPECT_FALSE(UserInfo::IsShake());
    EXPECT_TRUE(Visible("Row_Shake/Button_ShakeOFF"));
    EXPECT_TRUE(UserInfo::IsSound()) << "the other switch is left alone";
    ReadSavedStateAgain();
    EXPECT_FALSE(UserInfo::IsShake());
    ASSERT_TRUE(Tap(std::string(kFrame) + "Row_Shake/Button_ShakeOFF"));
    EXPECT_TRUE(UserInfo::IsShake());
}

TEST_F(SettingsScreenTest, OpeningWritesTheSavedSoundSwitchBackToTheVolumes) {
    // The switch is off while the music volume stands at 0.4. Opening has to settle the mismatch
    // in favour of the switch, so 0.4 becomes 0 without a tap.
    UserInfo::SetIsSound(false);
    AudioManager::SetAudioBackgroundVolumns(0.4f);  // drifted from the switch
    ASSERT_TRUE(Open("UISetting"));
    EXPECT_EQ(AudioManager::AudioBackgroundVolumns, 0.0f);
    EXPECT_EQ(AudioManager::AudioEffectVolumns, 0.0f);
}

TEST_F(SettingsScreenTest, ReopenedManyTimesEachButtonSoundsAndActsOnce) {
    // If each opening added a handler, three rounds and the opening after them would leave four on
    // a button. One tap would then flip the sound four times, ending on again, and count four
    // clicks.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Open("UISetting"));
        ASSERT_TRUE(Tap(std::string(kFrame) + "Button_Exit"));
        EXPECT_FALSE(Shown("UISetting"));
    }
    ASSERT_TRUE(Open("UISetting"));
    sounds.clear();
    ASSERT_TRUE(Tap(std::string(kFrame) + "Row_Sound/Button_SoundON"));
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_FALSE(UserInfo::IsSound()) << "one handler: flipped once, not back again";
    sounds.clear();
    ASSERT_TRUE(Tap(std::string(kFrame) + "Button_Close"));
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_FALSE(Shown("UISetting"));
}

}  // namespace
}  // namespace lg::test
