#pragma once
// A test screen for the SDK front, outside the game's flow: one button per
// SDK feature, each calling one ORVSDKManager operation and logging what
// happens (engine debug lines, also shown on the screen). A scene that holds
// it starts the SDK by itself when it first becomes active.

#include <deque>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "SDK/ORVEnums.h"

namespace lg {

class Image;
class Text;

class OrvaneSDKDemo : public Component {
public:
    /// Where the native-ad button shows the native ad.
    Handle<Image> nativeImage;
    /// Where the screen shows its latest lines; none: the log alone.
    Handle<Text> logText;

    static constexpr size_t kShownLines = 9;

    void OnCreate() override;

    /// The start the component runs when it first becomes active.
    void InitSDK();

    // ---- Buttons
    void OnButton_Init();
    void OnButton_UserSource();
    void OnButton_SetLogEnable();
    void OnButton_CommonCallback();
    void OnButton_SetGameFocusListener();
    void OnButton_ShowRewardAd();
    void OnButton_IsReadyRV();
    void OnButton_IsReadyIV();
    void OnButton_ShowInterstitialAd();
    void OnButton_ShowBanner();
    void OnButton_HideBanner();
    void OnShowNativeAd();
    void OnButton_LogEventClick();
    void OnButton_LevelStart();
    void OnButton_LevelSucc();
    void OnButton_LevelFailed();
    void OnButton_LevelRetry();
    void OnButton_LevelBack();
    void OnButton_GetConfigBool();
    void OnButton_GetConfigInt();
    void OnButton_GetConfigStr();
    void OnButton_GetChannel();
    void OnButton_ReviewBtn();
    void OnButton_OpenPrivacyUrl();
    void OnButton_OpenMoreGame();
    void OnButton_OpenUserTermBtn();
    void OnButton_OpenLocalPush();

    // ---- Callbacks
    void RewardResult(bool pSucceed);
    void RvShowFailed();
    void ClickRewardCallback();
    void initCallback();
    void IVCallback();
    void IV2Callback();
    void PauseGame();
    void ResumeGame();

    /// The lines this screen wrote, newest last (at most kShownLines).
    const std::deque<std::string>& Lines() const { return mLines; }

private:
    /// One engine debug line, also shown on the screen.
    void Say(std::string line);
    void OnUserSource(bool isOrganic, const std::string& source, const std::string& campaignName);
    void OnFocus(bool focused);

    std::deque<std::string> mLines;
};

}  // namespace lg
