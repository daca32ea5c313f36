#pragma once
// What the SDK layer reads and writes of the game: the player record's
// new-player flag, currency, module level and current level, and the
// debug level jump. The application root registers it at start-up.

#include "SDK/IGameRecord.h"

namespace lg {

class SdkGameRecord final : public IGameRecord {
public:
    bool IsNewPlayer() const override;
    void SetIsNewPlayer(bool isNew) override;
    int Key() const override;
    int MMOLevel() const override;
    int CurrentLevel() const override;
    int LevelCount() const override;
    bool IsInLevel() const override;
    void JumpToLevel(int level) override;
};

}  // namespace lg
