#pragma once
// The module's screens for the tasks, skins, invitations, registration and
// tutorial, on the module's start-up with the local reward service: a
// player (a device id and a data folder of its own) who can be switched for
// a second one, a calendar the test moves, the language forced, and
// pictures of what a player sees.

#include <map>
#include <string>

#include "Engine/RenderBackend/RenderDevice.h"
#include "Framework/Localization/LanguageType.h"
#include "MMOScreenFixture.h"
#include "support/FreshDataDir.h"

namespace lg {
class MMOSkinCell;
class MMOSkinList;
class MMOTaskCell;
class MMOTaskList;
}  // namespace lg

namespace lg::test {

class MMOPartsTest : public MMOScreenTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The module started and the loading over, logged in with the service.
    void Start();
    /// The game started again on the same data folder.
    void Restart();
    /// Player "b" (or back to "a"): their own data folder and device id; the game starts again.
    void SwitchPlayer(const std::string& pName);
    /// Opens the main screen on its part and lets the entrance finish.
    void Enter(int pPart);

    SceneObject* Find(const std::string& path);
    /// Taps an object's centre as a finger, first scrolling the list it is in so it shows.
    bool TapObject(SceneObject* pObject);
    /// Taps `path` under a cell or block.
    bool TapIn(Component* pRoot, const std::string& path);
    bool IsShownIn(Component* pRoot, const std::string& path);
    MMOTaskList& Tasks();
    MMOSkinList& Skins();
    /// The cell that shows row `pIndex` now.
    MMOTaskCell* TaskCell(int pIndex);
    MMOSkinCell* SkinCell(int pIndex);
    /// The task row showing task `pTaskID`, or -1.
    int TaskRow(int pTaskID);
    bool IsShown(const std::string& path);
    bool Type(const std::string& path, const std::string& text);
    std::string TextAt(const std::string& path);

    void SetNow(int y, int m, int d, int hour, int minute);
    void SetLanguage(LanguageType pType);
    /// Saves what a player sees now as `name`.png in the test output folder.
    std::string Shot(const std::string& name);

    /// The path of the task part's rows and blocks under the canvas.
    static constexpr const char* kTasks = "MMOUIMain/Panel/TaskPart/List/Content/";
    static constexpr const char* kSkins = "MMOUIMain/Panel/SkinPart/List/Content/";

private:
    void NewWorld();

    std::map<std::string, FreshDataDir> mOthers;
    std::string mPlayer = "a";
    std::unique_ptr<RenderDevice> mDevice;
};

}  // namespace lg::test
