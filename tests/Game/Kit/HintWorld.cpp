/*
 * Builds the world for the hint tests on top of the kit's, then makes a manager or a runner on
 * request. Both are kept across scenes, so a test can create them before EnterGameScene and go on
 * using them. The toast is read and closed through the screen manager.
 */
#include "Game/Kit/HintWorld.h"

#include "Engine/Core/Resources.h"
#include "Engine/UI/Text.h"
#include "Framework/Config/ConfigManager.h"
#include "Framework/UI/UIManager.h"
#include "Framework/UI/UITip.h"
#include "support/StrokeScript.h"

namespace lg::test {

void HintWorldTest::SetUp() {
    KitWorldTest::SetUp();
    Resources::SetRoots({std::string(LG_TEST_FIXTURES_DIR) + "/Kit/Root", LG_TEST_FIXTURES_DIR, LG_RESOURCES_DIR,
                         std::string(LG_GENERATED_DIR) + "/Resources"});
    // Something cached under the former roots would hide the fixture with the same path, so the
    // cache is emptied before the tables load.
    Resources::ClearCache();
    ASSERT_TRUE(ConfigManager::LoadConfig(ConfigSettings::kConfigDataPath).ok);
    ASSERT_TRUE(UIManager::GetInstance()->Init());
    mCamera->SetOrthographicSize(StrokeScript::kOrthographicSize);
}

LevelTipManager* HintWorldTest::MakeManager(const std::string& path) {
    SceneObject* object = Place(path);
    if (!object) return nullptr;
    GetWorld().KeepAcrossScenes(object);
    return object->GetComponent<LevelTipManager>();
}

BasicLevelLogic* HintWorldTest::MakeRunner() {
    SceneObject* object = SceneObject::Create("LevelRoot");
    GetWorld().KeepAcrossScenes(object);
    return object->AddComponent<BasicLevelLogic>();
}

void HintWorldTest::EnterGameScene() {
    ASSERT_TRUE(GetWorld().LoadSceneNow("Game"));
    // The camera made in SetUp is not kept across scenes, so the pointer is taken again.
    mCamera = Camera::Main();
}

void HintWorldTest::DismissToast() {
    if (UIManager* ui = UIManager::Existing()) ui->CloseUIForms("UITip");
}

std::string HintWorldTest::ToastText() const {
    UIManager* ui = UIManager::Existing();
    if (!ui || !ui->IsShown("UITip")) return "";
    auto* tip = ui->GetForm<UITip>("UITip");
    return tip && tip->TipText() ? tip->TipText()->GetText() : "";
}

}  // namespace lg::test
