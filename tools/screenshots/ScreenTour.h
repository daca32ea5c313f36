#pragma once
// A walk through every screen of the game, headless, saving a PNG of each
// as a player sees it: the menus and their pop-ups, a level with its
// verdicts and the win screens, and a list of levels in mid-play with a
// line drawn. The world must already hold the started game (Main shown)
// and draw into a software device of the design size.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Framework/Core/GameEventID.h"

namespace lg {

class World;
class UIDriver;

class ScreenTour {
public:
    ScreenTour(World& world, std::filesystem::path outDir);
    ~ScreenTour();

    /// The menus, the pop-ups over them and the toast.
    void Menus();
    /// Level `level`: the fade into it, the screen, a winning try with the
    /// win pop-in and both win screens, a missing try with the fail pop-in,
    /// and the new-skin screens. `winning` is the stroke that wins it.
    void LevelScreens(int level, const std::vector<Vec2>& winning, const std::vector<Vec2>& missing);
    /// Each level in mid-play, a second after its line was drawn.
    void MidPlay(const std::vector<int>& levels);

    /// The reward module's screens (ScreenTourReward.cpp), in a world of their
    /// own: the game's start-up behind the module's first loading (creeping,
    /// then waiting for the internet), the main screen with the entry
    /// buttons, the module's main pop-up and its help and toast, a level
    /// with the level bar whose won level reaches a spot and opens the level
    /// bonus, and the other pop-ups, the waiting and no-connection screens
    /// and the intro movie. The player must be a registered module user;
    /// `level` is a level whose hint wins it.
    bool RewardStartUp();
    void RewardScreens(int level);

    /// The files written so far, and the shots that could not be taken.
    const std::vector<std::string>& Written() const { return mWritten; }
    const std::vector<std::string>& Failures() const { return mFailures; }

    /// Levels of `preferred` whose templates exist, filled up to `count`
    /// with the first other levels (1..80) that exist.
    static std::vector<int> PickLevels(const std::vector<int>& preferred, size_t count);
    /// The line drawn in a level for its picture: its hint when it has one, else `fallback`.
    static std::vector<Vec2> StrokeFor(int level, const std::vector<Vec2>& fallback);

private:
    void Step(int frames = 1);
    void Wait(float seconds) { Step(int(seconds * 60.0f + 0.5f)); }
    /// Steps until the event is sent; false after `maxFrames`.
    bool StepUntilEvent(GameEventID id, int maxFrames);
    void Shot(const std::string& name);
    void Open(const char* form, float seconds = 0.6f);
    void Close(const char* form);
    void Tap(const std::string& pathUnderCanvas);
    bool EnterLevel(int level, bool shootTheFade);
    void Draw(const std::vector<Vec2>& stroke);
    /// Steps until `done` holds; false after `maxFrames`.
    bool StepUntil(const std::function<bool()>& done, int maxFrames);
    /// Taps an object by its path from the scene's root ("Canvas/...", "MMOModule/...").
    void TapPath(const std::string& path);

    World& mWorld;
    std::filesystem::path mOut;
    std::unique_ptr<UIDriver> mUI;
    std::vector<GameEventID> mEvents;
    std::vector<std::string> mWritten, mFailures;
};

}  // namespace lg
