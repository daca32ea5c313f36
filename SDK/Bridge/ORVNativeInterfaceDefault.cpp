#include "SDK/Bridge/ORVNativeInterfaceDefault.h"

namespace lg {

using D = ORVNativeInterfaceDefault;

// ---- Answers
void D::Init(std::function<void()> initCallback) {
    if (initCallback) initCallback();
}
int32_t D::GetConfigInt(const std::string&, int32_t defaultValue) { return defaultValue; }
std::optional<std::string> D::GetConfigString(const std::string&, const std::string& defaultValue) {
    return defaultValue;
}
bool D::GetConfigBool(const std::string&, bool) { return false; }
bool D::isBannerAdReady() { return false; }
bool D::isVideoAdReady() { return false; }
bool D::isRewardAdReady() { return false; }
bool D::isInterstitialAdReady() { return false; }
bool D::IsReadyNativeAd() { return false; }
std::optional<std::string> D::GetChannel() { return std::string(); }

// ---- Everything else does nothing; the listeners are not even stored.
void D::SetGameFocusListener(std::function<void(bool)>) {}
void D::SetRewardClickListener(std::function<void()>) {}
void D::openWebUrl(const std::string&) {}
void D::onEvent(const std::string&, const ORVEventMap&) {}
void D::RegistNotification(const std::string&, const std::string&, const std::string&, int32_t, const std::string&,
                           const std::string&) {}
void D::Review() {}
void D::pushMsg() {}
void D::ShowNativeAd(RectTransform*, Camera*, const std::string&) {}
void D::setInterstitalAdCallback(std::shared_ptr<AndroidInterADORVAdCallback>) {}
void D::LevelEnd(const std::string&, StageResult) {}
void D::SetEngineSDKVersion(const std::string&) {}
void D::showRewardAd(const std::string&, int32_t) {}
void D::SetLogEnable(bool) {}
void D::openUrlBrowser(const std::string&) {}
void D::loadVideoAD() {}
void D::shake(int32_t, float) {}
void D::RemoveAllNotifications() {}
void D::OpenPrivacyURL() {}
void D::setVideoAdCallback(std::shared_ptr<AndroidInterADORVAdCallback>) {}
void D::showInterstitialAd(const std::string&, IVADType) {}
void D::loadRewardAD() {}
void D::SetBannerAdCallback(std::shared_ptr<AndroidBannerADORVAdCallback>) {}
void D::cancelShake() {}
void D::SetUserSourceCallback(std::shared_ptr<AndroidORVUserSourceCalllback>) {}
void D::dialogTips(const std::string&, const std::string&) {}
void D::LevelStart(const std::string&) {}
void D::SetFunctionSwitchCalllback(const std::vector<FunctionType>&, std::shared_ptr<AndroidFunctionSwitchCalllback>) {}
void D::SetUserSourceCallback(std::shared_ptr<AndroidORVUserSourceCalllbackWithCampaignName>) {}
void D::showInterstitialAd() {}
void D::RemoveNativeAd() {}
void D::showRewardAd(const std::string&, int32_t, const ORVEventMap&) {}
void D::OpenMoreGame() {}
void D::onEvent(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&) {}
void D::loadInterstitialAD() {}
void D::showBannerAd(ORVBannerAlign) {}
void D::hideBannerAd() {}
void D::onEvent(const std::string&) {}
void D::OpenPolicyPop() {}
void D::OpenUserTermURL() {}
void D::SetRewardAdCallback(std::shared_ptr<AndroidRewardADORVAdCallback>) {}
void D::RemoveNotification(const std::string&) {}
void D::ShareTxt(const std::string&) {}
void D::SetSDKCommonCallback(std::shared_ptr<AndroidORVCommonCalllback>) {}
void D::LogTrackingEvent(TrackingEventType) {}
void D::SetShowSDKToast(bool) {}
void D::RegistAPNS() {}
void D::showVideoAd(const std::string&, int32_t) {}
void D::onEvent(const std::string&, const std::string&, const std::string&) {}
void D::toast(const std::string&) {}

}  // namespace lg
