#pragma once
// Where the sound and vibration switches are kept. The SDK sits below the
// game and never includes it: the game hands over its player record at
// start-up (SettingUtilty::SetStore). Until then, and in programs without
// the game, the switches live in memory and start on.

namespace lg {

class ISettingStore {
public:
    virtual ~ISettingStore() = default;
    virtual bool IsSound() const = 0;
    virtual void SetIsSound(bool on) = 0;
    virtual bool IsShake() const = 0;
    virtual void SetIsShake(bool on) = 0;
};

}  // namespace lg
