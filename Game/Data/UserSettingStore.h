#pragma once
// The SDK layer's sound and vibration switches, kept in the player record.
// The application root registers it at start-up (GameController).

#include "Game/Data/UserInfo.h"
#include "SDK/ISettingStore.h"

namespace lg {

class UserSettingStore final : public ISettingStore {
public:
    bool IsSound() const override { return UserInfo::IsSound(); }
    void SetIsSound(bool on) override { UserInfo::SetIsSound(on); }
    bool IsShake() const override { return UserInfo::IsShake(); }
    void SetIsShake(bool on) override { UserInfo::SetIsShake(on); }
};

}  // namespace lg
