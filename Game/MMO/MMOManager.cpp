/*
 * Adapts the reward module's requests to the game's own services and keeps no state between calls.
 * Currency and level requests go straight to the player record. Ad positions and configuration
 * keys arrive as text and must parse into an SDK enum before the facade is called.
 */
#include "Game/MMO/MMOManager.h"

#include "Engine/Core/EnumInfo.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Framework/Audio/AudioManager.h"
#include "Framework/Core/EventUtil.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/UserData.h"
#include "Game/Data/UserInfo.h"
#include "MMO/Core/MMOOnce.h"
#include "SDK/ORVAdPositions.h"
#include "SDK/ORVParamKey.h"
#include "SDK/ORVSDKManager.h"
#include "SDK/SDKUtilityTool.h"

namespace lg {

int MMOManager::Diamond() { return UserInfo::Key(); }
void MMOManager::SetDiamond(int pValue) { UserInfo::SetKey(pValue); }
int MMOManager::Level() { return UserInfo::MMOLevel(); }
bool MMOManager::IsMMOUser() { return SDKUtilityTool::IsUserSource(); }

// When there is no UI manager only the UI step is skipped; sound and ads still switch. Showing
// hides both the native ad and the banner, while closing brings back the banner alone.
void MMOManager::MovieShow(bool pShow) {
    EventUtil::SendMessage(GameEventID::EnterMMO, EventArg{pShow});
    if (UIManager* ui = UIManager::Existing()) ui->SetUIActive(!pShow);
    if (pShow) {
        AudioManager::StopBackground();
        SDKUtilityTool::ShowNative(false, nullptr, nullptr, std::string());
    } else {
        AudioManager::ResumePlayBackground();
    }
    SDKUtilityTool::ShowBanner(!pShow, ORVBannerAlign::BannerCenterBottomAlign);
}

void MMOManager::OverrideData() { UserData::Load(); }

// The position is ignored; only the count reaches the player record.
void MMOManager::GetBonus(Vec2, int pCount) { UserInfo::AddKey(pCount); }

// Names are matched exactly, as the module writes them; no number stands for one.

void MMOManager::ShowRV(const std::string& pPos, std::function<void(bool)> pDelResult) {
    // One answer, whichever way the ad ends: a show failure did not pay either.
    std::function<void(bool)> result = MMOOnce(std::move(pDelResult));
    std::optional<ORVRVPositionName> position = EnumInfo::Parse<ORVRVPositionName>(pPos);
    if (!position) {
        Log::Error("MMOManager: '{}' is no rewarded-ad position; the ad did not pay", pPos);
        // The callback is answered here too, so a caller waiting for the result is not left
        // hanging by a bad name.
        result(false);
        return;
    }
    // The same once-only wrapper goes into both callbacks, so the first outcome to arrive is the
    // one the module hears.
    SDKUtilityTool::PlayRewardAd(*position, result, [result] { result(false); });
}

void MMOManager::ShowIV(const std::string& pPos) {
    std::optional<ORVIVAdPositionName> position = EnumInfo::Parse<ORVIVAdPositionName>(pPos);
    if (!position) {
        Log::Error("MMOManager: '{}' is no interstitial position; none is shown", pPos);
        return;
    }
    // No callback is passed, so the module is not told how or when the interstitial ended.
    SDKUtilityTool::PlayInterstitialAd(*position, nullptr, IVType::IV1);
}

void MMOManager::LogEvent(const std::string& pEvent, const std::string& pKey, const std::string& pValue) {
    ORVSDKManager::Instance()->LogEvent(pEvent, pKey, pValue);
}

std::string MMOManager::GetConfig(const std::string& pKey) {
    std::optional<ORVParamKey> key = EnumInfo::Parse<ORVParamKey>(pKey);
    if (!key) {
        Log::Error("MMOManager: '{}' is no remote-configuration key; it reads as the empty text", pKey);
        // The return value alone does not show that the key was unknown; only the log line does.
        return {};
    }
    return SDKUtilityTool::GetStringByOnline(*key);
}

void MMOManager::Share(const std::string& pContent) { ORVSDKManager::Instance()->Share(pContent); }

}  // namespace lg
