#pragma once
// A headless world to judge a level's lines in: the game scene (its camera
// and line drawer), the screens a level is played under opened by the
// game's own code and laid out at the design size (the reward module's
// overlay widgets shown), and one level placed at
// the origin as the runner places it. Nothing is stepped: the level stands
// as it does while the player draws.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneObject.h"
#include "tools/levelcheck/HintRules.h"

namespace lg {
class LinesDrawer;
class Template;
class World;
}  // namespace lg

namespace lg::levelcheck {

/// The buttons of the in-level screen, where they stand in window pixels,
/// and the world points over them through the main camera. Every button
/// counts, shown or hidden: each shows on some attempt (a line under one is
/// hidden from the player who follows it). The rest of the UI counts where
/// the drawer itself takes no press (HintRules::uiAtPress).
class ScreenButtons {
public:
    ScreenButtons() = default;
    /// Reads the buttons under `form` as laid out now.
    explicit ScreenButtons(const SceneObject& form);
    /// The name of the button over a world point, or empty.
    std::string At(Vec2 world) const;
    size_t Count() const { return mButtons.size(); }

private:
    struct Entry {
        std::string name;
        Rect pixels;
    };
    std::vector<Entry> mButtons;
};

/// Shows the reward module's widgets on the game's fixed overlay (UIFixed)
/// as a module user meets them in a level: the entry buttons (all three,
/// each shows to some player) and the level bar. The module need not run:
/// the drawer refuses a press on them whenever they show, so a hint must
/// begin clear of them for every player. False when the overlay is not open.
bool ShowModuleOverlay();

/// The drawer's limits, its blocked-ground test and its press test (the UI
/// as shown now), and the buttons. Both must outlive the rules.
HintRules MakeHintRules(const LinesDrawer& drawer, const ScreenButtons& buttons);

class LevelStage {
public:
    /// The design window the screen is laid out for.
    static constexpr int kWindowWidth = 720;
    static constexpr int kWindowHeight = 1280;
    static constexpr const char* kGameScene = "Game";

    LevelStage();
    ~LevelStage();
    LevelStage(const LevelStage&) = delete;
    LevelStage& operator=(const LevelStage&) = delete;

    /// False when the scene or the screen could not be built; Error() says why.
    bool Ready() const { return mError.empty(); }
    const std::string& Error() const { return mError; }

    /// Places the level (the one before is destroyed); null with `error` when it does not build.
    SceneObject* Place(const Template& level, std::string& error);
    SceneObject* Level() const { return mLevel.Get(); }

    LinesDrawer& Drawer() const;
    /// The drawer's limits and the tests against the placed level and the screens.
    HintRules Rules() const;

private:
    std::unique_ptr<World> mWorld;
    Handle<SceneObject> mLevelHolder;
    Handle<SceneObject> mLevel;
    ScreenButtons mButtons;
    std::string mError;
};

}  // namespace lg::levelcheck
