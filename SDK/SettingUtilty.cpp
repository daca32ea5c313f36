/*
 * Reads and writes the sound and vibration switches through one current store, which is the
 * in-memory one until SetStore replaces it. Sound changes also go to the audio manager, and
 * vibration requests are checked against the store first.
 */
#include "SDK/SettingUtilty.h"

#include "Framework/Audio/AudioManager.h"
#include "SDK/ISettingStore.h"
#include "SDK/NativeTool.h"

namespace lg {
namespace {

// The switches before the game registers its record: both on, as in a new record.
class MemorySettingStore final : public ISettingStore {
public:
    bool IsSound() const override { return mSound; }
    void SetIsSound(bool on) override { mSound = on; }
    bool IsShake() const override { return mShake; }
    void SetIsShake(bool on) override { mShake = on; }

private:
    bool mSound = true;
    bool mShake = true;
};

MemorySettingStore gMemoryStore;
ISettingStore* gStore = &gMemoryStore;

}  // namespace

// The pointer is kept, not owned: a registered store must outlive its use here, or be replaced
// with null first. gStore itself is never null, so the other methods use it unchecked.
void SettingUtilty::SetStore(ISettingStore* store) { gStore = store ? store : &gMemoryStore; }

bool SettingUtilty::GetSoundIsON() { return gStore->IsSound(); }

void SettingUtilty::SetSound(bool isON) {
    gStore->SetIsSound(isON);
    float volume = isON ? 1.0f : 0.0f;
    AudioManager::SetAudioBackgroundVolumns(volume);
    AudioManager::SetAudioEffectVolumns(volume);
}

bool SettingUtilty::GetShakeIsON() { return gStore->IsShake(); }

void SettingUtilty::SetShake(bool isON) { gStore->SetIsShake(isON); }

void SettingUtilty::Shake(int pType, float pIntensity) {
    if (!GetShakeIsON()) return;
    NativeTool::Shake(pType, pIntensity);
}

void SettingUtilty::Shake(ShakeStrengthType type) {
    // The enum's value is passed on as the type, so heavy becomes Shake(2, 1.0f) and still goes
    // through the switch check. A value outside the three does nothing.
    switch (type) {
        case ShakeStrengthType::light:
        case ShakeStrengthType::medium:
        case ShakeStrengthType::heavy: Shake(int(type), 1.0f); return;
    }
}

}  // namespace lg
