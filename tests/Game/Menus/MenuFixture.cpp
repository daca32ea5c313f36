#include "MenuFixture.h"

#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Viewport.h"
#include "Framework/Core/EventUtil.h"
#include "Framework/Localization/LanguageTool.h"
#include "Framework/Localization/SystemLanguage.h"
#include "Framework/UI/UISound.h"
#include "Game/Data/UserData.h"
#include "Game/Flow/GameController.h"
#include "support/SdkStandIn.h"

namespace lg::test {
namespace {
// Ten seconds at 60 frames a second.
constexpr int kStartFrameLimit = 600;
}  // namespace

void MenuFixture::SetUp() {
    RenderTest::SetUp();
    // The game's own screens and screen-name map, not the framework's test ones.
    Resources::SetRoots({LG_RESOURCES_DIR, std::string(LG_GENERATED_DIR) + "/Resources"});
    mData.Open("lg_menus_");
    EventUtil::Clear();
    SdkStandIn::Install();
    UserData::Load();
    UseLanguage("en");
    GetWorld().System<Screen>().SetWindowSize({720, 1280});
}

void MenuFixture::TearDown() {
    driver.reset();
    // The player set by StartGame holds a pointer to this fixture, so it must go before the
    // fixture does.
    UISound::SetPlayer(nullptr);
    RenderTest::TearDown();
    LanguageTool::Uninstall();
    SystemLanguage::SetSource(nullptr);
    EventUtil::Clear();
    SdkStandIn::Uninstall();
    mData.Close();
}

bool MenuFixture::StartGame() {
    if (!GetWorld().LoadSceneNow("Start")) return false;
    if (!WaitForScene(SceneState::Main)) return false;
    Wait(0.6f);  // the fade clears
    ui = UIManager::GetInstance();
    // Count the screens' click sounds instead of playing them.
    UISound::SetPlayer([this](const std::string& key) { sounds.push_back(key); });
    driver = std::make_unique<UIDriver>(GetWorld());
    return Shown("UIMain");
}

SceneState MenuFixture::CurrentScene() const {
    GameController* root = GameController::Instance();
    return root ? root->GameSceneState() : SceneState::Start;
}

// Checks before stepping, so a scene already reached costs no frame. A scene still being changed
// does not count, even if its state already matches.
bool MenuFixture::WaitForScene(SceneState state) {
    for (int i = 0; i < kStartFrameLimit; ++i) {
        GameController* root = GameController::Instance();
        if (root && !root->IsChangingScene() && root->GameSceneState() == state) return true;
        Step();
    }
    return false;
}

// A closed screen can remain loaded, so being found is not enough: it must also be active along
// with its parents.
bool MenuFixture::Shown(const char* screen) const {
    BaseUIForm* form = ui ? ui->FindLoaded(screen) : nullptr;
    return form && form->Owner().ActiveInHierarchy();
}

BaseUIForm* MenuFixture::Open(const char* screen) {
    BaseUIForm* form = ui->ShowUIForms(screen);
    Step(2);
    return form;
}

bool MenuFixture::Tap(const std::string& path) { return driver->Click("Canvas/" + path); }

// Adding a half rounds to the nearest frame, so a product just under a whole number loses none:
// 0.2 seconds is 12 frames.
void MenuFixture::Wait(float seconds) { Step(int(seconds * 60.0f + 0.5f)); }

bool MenuFixture::SaveShot(const std::string& name) {
    if (!mDevice) UseDevice({720, 1280});
    PixelImage image = Capture();
    std::string error;
    bool saved = !image.Empty() && image.SavePng(OutputPath(name), error);
    if (!saved) ADD_FAILURE() << "picture " << name << ": " << error;
    return saved;
}

// The tag is copied into the source, which outlives the caller's string and stays until TearDown.
void MenuFixture::UseLanguage(const std::string& tag) {
    SystemLanguage::SetSource([tag] { return tag; });
}

}  // namespace lg::test
