/*
 * Gives tests of the module's main screen a local reward service, a software renderer and several
 * players on one machine. Each player has a data folder and a device identity of their own;
 * switching or restarting builds a new world and loads the user data again, while the service and
 * the render device stay. A test calls Start after such a change to bring the module up. The
 * remaining helpers find, tap, type into and read objects by their path below the screens' root.
 */
#include "MMOPartsFixture.h"

#include <algorithm>
#include <chrono>

#include "Engine/Core/MainThread.h"
#include "Engine/Core/Resources.h"
#include "Engine/Net/DeviceIdentity.h"
#include "Engine/Platform/Clipboard.h"
#include "Engine/Platform/DataDirectory.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Viewport.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "MMO/UI/Parts/MMOSkinList.h"
#include "MMO/UI/Parts/MMOTaskList.h"
#include "MMO/UI/Screens/MMOUIMain.h"
#include "Framework/Localization/LanguageConfig.h"
#include "Framework/Localization/SystemLanguage.h"
#include "MMO/Core/MMOClock.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Net/MMOAPIRequestManager.h"
#include "MMO/Net/MMORespond.h"
#include "MMO/Net/UUIDTool.h"
#include "support/RenderFixture.h"
#include "support/WorldFixture.h"

namespace lg::test {

void MMOPartsTest::SetUp() {
    MMOScreenTest::SetUp();
    Clipboard::ResetForTests();
    SetLanguage(LanguageType::English);
    UseLocalService();
    Preferences::Default().SetText(DeviceIdentity::kPreferenceKey, "device-a");
    // These answers are in place before any test starts the module, since start-up and the first
    // screens may ask for them. The {0} in the text marks where the code goes.
    agent.config["Invitable"] = "1";
    agent.config["InviteCount"] = "2";
    agent.config["InviteLevel"] = "10";
    agent.config["ShareContent"] = "Play Line Guard with me! My code: {0}";
    mDevice = CreateSoftwareRenderDevice({720, 1280});
    ASSERT_TRUE(mDevice);
    world->System<RenderSystem>().SetDevice(mDevice.get());
}

void MMOPartsTest::TearDown() {
    // The world holds a plain pointer to the device, so it is unhooked first and the device is
    // freed last. The UI driver was made on the world and goes before it.
    if (world) world->System<RenderSystem>().SetDevice(nullptr);
    ui.reset();
    world.reset();
    mDevice.reset();
    // The data directory is pointed back at the fixture's own folder before the other players'
    // folders are closed, so that no closed folder remains the current one.
    if (mPlayer != "a") {
        DataDirectory::Set(Dir());
        FreshDataDir::Reopen();
    }
    for (auto& [name, folder] : mOthers) folder.Close();
    SystemLanguage::SetSource({});
    UseTestResources();
    LanguageConfig::Reload();
    Clipboard::ResetForTests();
    MMOScreenTest::TearDown();
}

void MMOPartsTest::Start() {
    StartModule();
    ASSERT_TRUE(StepUntil([] {
        MMOAPIRequestManager* client = MMOAPIRequestManager::Instance();
        // The client can still be missing in the first frames. Both answers are awaited because
        // the login alone does not bring the invite progress.
        return client && client->GetData<MMORespondLogin>() && client->GetData<MMORespondInviteProgress>();
    }));
    FinishLoading();
}

void MMOPartsTest::NewWorld() {
    if (world) world->System<RenderSystem>().SetDevice(nullptr);
    ui.reset();
    world.reset();
    // Calls queued by the old world are dropped, or they would run in the new one and could reach
    // objects that are gone.
    MainThread::Clear();
    world = std::make_unique<World>();
    // The name is qualified because the fixture has a member template called Screen that would
    // hide the class.
    world->System<lg::Screen>().SetWindowSize({720, 1280});
    world->System<RenderSystem>().SetDevice(mDevice.get());
    ui = std::make_unique<UIDriver>(*world);
}

// Acts as a new start of the app for the same player: the data folder stays, and what is held in
// memory is read from it again.
void MMOPartsTest::Restart() {
    NewWorld();
    UUIDTool::Reset();
    MMOUserData::Load();
    MMOUserData::Instance().ForgetTaskCheck();
}

void MMOPartsTest::SwitchPlayer(const std::string& pName) {
    if (pName == mPlayer) return;
    // The old world goes while its own player's folder is still current, so anything it saves on
    // the way out does not land in the next player's data.
    NewWorld();
    if (pName == "a") {
        DataDirectory::Set(Dir());
        FreshDataDir::Reopen();
    } else if (auto it = mOthers.find(pName); it == mOthers.end()) {
        mOthers[pName].Open("lg_mmo_parts_" + pName + "_");
        Preferences::Default().SetText(DeviceIdentity::kPreferenceKey, "device-" + pName);
    } else {
        DataDirectory::Set(it->second.Dir());
        FreshDataDir::Reopen();
    }
    mPlayer = pName;
    UUIDTool::Reset();
    MMOUserData::Load();
    MMOUserData::Instance().ForgetTaskCheck();
}

void MMOPartsTest::Enter(int pPart) {
    Module().Enter(pPart);
    StepSeconds(0.5f);
}

SceneObject* MMOPartsTest::Find(const std::string& path) {
    return world->FindObject(Screens().Owner().Path().substr(1) + "/" + path);
}

// Returns false for an object that is missing, inactive or without a rectangle. True means that
// the tap was sent, not that something reacted to it.
bool MMOPartsTest::TapObject(SceneObject* pObject) {
    if (!pObject || !pObject->ActiveInHierarchy()) return false;
    // The corners are read below, so the layout must be up to date first. It is updated again
    // after the scroll, or the tap would go to the object's old place.
    world->System<UISystem>().UpdateLayout();
    auto* rt = pObject->GetComponent<RectTransform>();
    if (!rt) return false;
    // Takes the lowest and highest corner, so the order in which the corners come does not matter.
    // Gives the top edge or the vertical middle.
    auto canvasY = [](RectTransform* r, bool top) {
        Vec2 c[4];
        r->CanvasCorners(c);
        float lo = c[0].y, hi = c[0].y;
        for (Vec2 v : c) lo = std::min(lo, v.y), hi = std::max(hi, v.y);
        return top ? hi : (lo + hi) * 0.5f;
    };
    if (ScrollView* view = pObject->GetComponentInParent<ScrollView>())
        if (RectTransform* content = view->Content()) {
            const float depth = canvasY(content, true) - canvasY(rt, false);
            const float viewHeight = view->GetComponent<RectTransform>()->Size().y;
            // Brings the object to the middle of the view: with its centre 900 below the content's
            // top and a view 600 high, the scroll position becomes 900 - 300 = 600.
            view->SetPosition({0, depth - viewHeight * 0.5f});
            world->System<UISystem>().UpdateLayout();
        }
    ui->TapAt(rt->PixelCenter());
    return true;
}

// A path that does not exist is a test failure, while an object that exists but is hidden gives a
// quiet false.
bool MMOPartsTest::TapIn(Component* pRoot, const std::string& path) {
    SceneObject* o = pRoot ? pRoot->Owner().FindChild(path) : nullptr;
    EXPECT_TRUE(o) << path;
    return TapObject(o);
}

bool MMOPartsTest::IsShownIn(Component* pRoot, const std::string& path) {
    SceneObject* o = pRoot ? pRoot->Owner().FindChild(path) : nullptr;
    EXPECT_TRUE(o) << path;
    return o && o->ActiveInHierarchy();
}

MMOTaskList& MMOPartsTest::Tasks() { return *Screen<MMOUIMain>()->TaskList(); }
MMOSkinList& MMOPartsTest::Skins() { return *Screen<MMOUIMain>()->SkinList(); }

// The index is cast to size_t, so the -1 that TaskRow gives for an unknown task must not be passed
// on: it would become the largest index.
MMOTaskCell* MMOPartsTest::TaskCell(int pIndex) { return Tasks().CellAt(size_t(pIndex)); }
MMOSkinCell* MMOPartsTest::SkinCell(int pIndex) { return Skins().CellAt(size_t(pIndex)); }

int MMOPartsTest::TaskRow(int pTaskID) {
    const std::vector<MMOTaskRecord>& rows = Tasks().TaskRecords();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].TaskID == pTaskID) return int(i);
    return -1;
}

// Unlike IsShownIn, a missing object is simply not shown here and fails nothing, which suits
// screens that were not made yet.
bool MMOPartsTest::IsShown(const std::string& path) {
    SceneObject* o = Find(path);
    return o && o->ActiveInHierarchy();
}

bool MMOPartsTest::Type(const std::string& path, const std::string& text) {
    return ui->TypeInto(Screens().Owner().Path().substr(1) + "/" + path, text);
}

std::string MMOPartsTest::TextAt(const std::string& path) {
    SceneObject* o = Find(path);
    Text* text = o ? o->GetComponent<Text>() : nullptr;
    EXPECT_TRUE(text) << path;
    return text ? text->GetText() : std::string();
}

// The new time is captured by value and stands still until the next call.
void MMOPartsTest::SetNow(int y, int m, int d, int hour, int minute) {
    using namespace std::chrono;
    const local_seconds now = local_days(year(y) / month(unsigned(m)) / day(unsigned(d))) + hours(hour) + minutes(minute);
    MMOClock::SetSource([now] { return now; });
}

void MMOPartsTest::SetLanguage(LanguageType pType) {
    // The system language gives Chinese or English; the settings asset forces the others.
    UseTestResources();
    const char* forced = pType == LanguageType::Japanese ? "JapaneseDebug" : pType == LanguageType::Korean ? "KoreanDebug" : nullptr;
    if (forced) {
        std::vector<std::filesystem::path> roots = Resources::Roots();
        // Put first in the list, so the forced settings are found before the normal ones.
        roots.insert(roots.begin(), std::filesystem::path(LG_TEST_FIXTURES_DIR) / "Language" / forced);
        Resources::SetRoots(roots);
    }
    SystemLanguage::SetSource([pType] { return std::string(pType == LanguageType::Chinese ? "zh_CN" : "en"); });
    // Comes after the roots and the system language are set, since the reload has to see both. The
    // cache is cleared as well, or resources loaded for the previous language would be served
    // again.
    LanguageConfig::Reload();
    Resources::ClearCache();
}

// The path is returned even when saving failed; the failure is recorded and the test goes on.
std::string MMOPartsTest::Shot(const std::string& name) {
    const std::string path = OutputPath(name + ".png");
    EXPECT_TRUE(world->System<RenderSystem>().SaveScreenshot(path)) << path;
    return path;
}

}  // namespace lg::test
