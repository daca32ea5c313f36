#include "SDK/SettingUtilty.h"

#include <string>

#include "Framework/Audio/AudioManager.h"
#include "Game/Data/UserInfo.h"
#include "SDK/OfflineSDK.h"

namespace lg {

bool SettingUtilty::GetSoundIsON() { return UserInfo::IsSound(); }

void SettingUtilty::SetSound(bool isON) {
    UserInfo::SetIsSound(isON);
    float volume = isON ? 1.0f : 0.0f;
    AudioManager::SetAudioBackgroundVolumns(volume);
    AudioManager::SetAudioEffectVolumns(volume);
}

bool SettingUtilty::GetShakeIsON() { return UserInfo::IsShake(); }

void SettingUtilty::SetShake(bool isON) { UserInfo::SetIsShake(isON); }

void SettingUtilty::Shake(int pType, float pIntensity) {
    if (!GetShakeIsON()) return;
    // A desktop has no vibrator: the device call is noted like any other SDK call.
    OfflineSDK::Note("Shake " + std::to_string(pType) + " " + std::to_string(pIntensity));
}

void SettingUtilty::Shake(ShakeStrengthType type) {
    switch (type) {
        case ShakeStrengthType::light:
        case ShakeStrengthType::medium:
        case ShakeStrengthType::heavy: Shake(int(type), 1.0f); return;
    }
}

}  // namespace lg
