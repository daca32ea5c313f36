/*
 * Sets up the module's world with a 720 by 1280 window and a tap driver, and on request a local
 * reward service.
 */
#include "MMOScreenFixture.h"

#include "Engine/Platform/UrlOpener.h"
#include "Engine/Render/Viewport.h"
#include "support/RewardServiceKit.h"

namespace lg::test {

MMOScreenTest::MMOScreenTest() = default;
// Defined here because destroying the service pointer needs the full type, which the header only
// declares.
MMOScreenTest::~MMOScreenTest() = default;

void MMOScreenTest::SetUp() {
    MMOModuleTest::SetUp();
    world->System<lg::Screen>().SetWindowSize({720, 1280});
    ui = std::make_unique<UIDriver>(*world);
}

void MMOScreenTest::TearDown() {
    // The driver refers to the world and goes before it; the service stays until the module that
    // calls it is gone.
    ui.reset();
    MMOModuleTest::TearDown();
    service.reset();
    SetUrlOpenerForTests({});
}

void MMOScreenTest::UseLocalService() {
    service = std::make_unique<reward::RewardService>(TestServiceSettings());
    ASSERT_GT(service->Start(), 0);
    UseService(*service);
}

// The canvas path begins with a slash, which the driver's paths leave out.
bool MMOScreenTest::Tap(const std::string& path) { return ui->Click(Screens().Owner().Path().substr(1) + "/" + path); }

}  // namespace lg::test
