#pragma once
// What the SDK layer reads and writes of the game, which sits above it:
// the new-player flag, the currency and module level, the current level,
// and the debug level jump. The game registers its implementation at
// start-up (SDKUtilityTool::SetGameRecord); until then, and in programs
// without the game, a record in memory answers (a new player at level 1,
// not inside a level).

namespace lg {

class IGameRecord {
public:
    virtual ~IGameRecord() = default;

    virtual bool IsNewPlayer() const = 0;
    virtual void SetIsNewPlayer(bool isNew) = 0;
    /// The currency balance.
    virtual int Key() const = 0;
    virtual int MMOLevel() const = 0;
    /// The current level of the current level type's progress.
    virtual int CurrentLevel() const = 0;
    /// The number of basic levels.
    virtual int LevelCount() const = 0;
    /// A level is being played (the Game scene is the active one).
    virtual bool IsInLevel() const = 0;
    /// Loads basic level `level` in place of the one being played.
    virtual void JumpToLevel(int level) = 0;
};

}  // namespace lg
