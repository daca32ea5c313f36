#pragma once
// The level runner of the Basic levels inside the Game scene: turns the
// progress into a level id, places the level's template, replays, skips and
// advances levels, saves the progress, and reports level start and end to
// the ad facade and the reward module. It does not judge the level; the
// referee and the in-level screen do, and call OnGameWin.
//
// It sits on a child of the application root, so it survives the scene
// change that ends the Game state, and it owns the placed level (a child of
// its object), which it destroys itself.

#include <memory>
#include <string>

#include "Engine/Core/Handle.h"
#include "Engine/Core/SceneObject.h"
#include "Framework/Core/EventUtil.h"
#include "Framework/Core/MonoSingleton.h"
#include "Game/Data/LevelType.h"

namespace lg {

class Template;
class UIGame;
template <typename T>
class TypeBuilder;

class BasicLevelLogic : public MonoSingleton<BasicLevelLogic> {
public:
    /// Starts the runner when the Game state is entered.
    void Init(UIGame* uiForm);
    /// (Re)loads the level curLvID: refreshes the screen, closes the hint,
    /// places the level and reports the level start.
    void LoadLv();
    /// Places the level of a given id; a missing row or template is one
    /// error line and leaves no level placed.
    void LoadLv(int lvID);
    void ReplayGame();
    /// Jumps to level number `lv` (below 1: level 1; past the last: level 1).
    void Skip2Lv(int lv);
    /// The level was won: advance, save, and tell the reward module.
    void OnGameWin();
    /// The reward module is done with the level end: open the win screen.
    void PassLevel(bool isActive);
    /// Leaves the level: destroys it, shows an interstitial, then changes to Main.
    void Back2Main();
    void ShowLvTip();
    void UnloadOldLvObject();
    /// The runner's clean-up when the Game state exits.
    void Clear();
    /// A copy of the player's Basic progress.
    LevelInfo GetInfoByLevelType() const;

    void OnEndDraw(const EventArg& payload);

    Handle<UIGame> gameForm;
    int curLvID = 0;
    std::shared_ptr<const Template> levelTemplate;
    Handle<SceneObject> levelObject;

    // ---- Settings (set on the runner's object in the Start scene)
    /// Resource path of a level template: {0} the level type's name, {1} the row's template name.
    std::string levelPathFormat = "Levels/{0}/{1}";
    /// Text removed from a placed level's name; hints are keyed by the result.
    std::string copyNameMarker = "(Clone)";

    /// The level template path for a level type and a template name.
    std::string LevelPath(const std::string& typeName, const std::string& templateName) const;
    /// A placed level's name with every copy-name marker removed.
    std::string NormalizedName(const std::string& name) const;

    static void DefineType(TypeBuilder<BasicLevelLogic>& t);

protected:
    void OnDestroy() override;

private:
    void StopListening();
    bool mListening = false;
};

}  // namespace lg
