/*
 * Gives each test a world with storage of its own and clears it away afterwards. SetUp redirects
 * the storage to an empty folder before the player's record is loaded, and adds the camera last.
 * TearDown ends the world first and deletes the folder last.
 */
#include "Game/Kit/KitWorld.h"

#include <unistd.h>

#include <atomic>

#include "Engine/Core/Resources.h"
#include "Engine/Platform/DataDirectory.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/SavePackage.h"
#include "Engine/Template/Template.h"
#include "Framework/Core/EventUtil.h"
#include "Game/Data/UserData.h"

namespace lg::test {
namespace fs = std::filesystem;

void KitWorldTest::SetUp() {
    static std::atomic<int> serial{0};
    // The process id keeps parallel runs apart, and the serial keeps the tests of one run apart.
    mDataDir = fs::temp_directory_path() / ("lg_kit_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    fs::remove_all(mDataDir);
    fs::create_directories(mDataDir);
    DataDirectory::Set(mDataDir);
    SavePackage::ResetDefault();
    Preferences::ResetDefault();
    EventUtil::Clear();
    RenderTest::SetUp();
    Resources::ClearCache();
    UserData::Load();
    SceneObject* camera = SceneObject::Create("Main Camera");
    mCamera = camera->AddComponent<Camera>();
    mCamera->SetBackgroundColor(Color::FromRgba(0xBDE4F4FF));
}

void KitWorldTest::TearDown() {
    // Components remove their listeners as they are destroyed, so the world ends before the bus is
    // cleared.
    RenderTest::TearDown();
    EventUtil::Clear();
    SavePackage::ResetDefault();
    Preferences::ResetDefault();
    DataDirectory::Set({});
    std::error_code ec;
    fs::remove_all(mDataDir, ec);
}

SceneObject* KitWorldTest::Place(const std::string& path, SceneObject* parent) {
    std::string error;
    auto t = Resources::Load<Template>(path, &error);
    EXPECT_TRUE(t) << error;
    SceneObject* object = t ? t->Instantiate(parent, &error) : nullptr;
    EXPECT_TRUE(object) << error;
    return object;
}

}  // namespace lg::test
