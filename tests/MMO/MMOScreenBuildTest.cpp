// The module's screens are built when first asked for, on the real
// template: a start-up builds only what it shows, a screen built late still
// draws in its listed place, and wiring a screen waits for its building.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MMO/UI/Screens/MMOUILoading.h"
#include "MMO/UI/Screens/MMOUIMain.h"
#include "MMO/UI/Screens/MMOUIRegister.h"
#include "MMO/UI/Screens/MMOUITip.h"
#include "MMO/UI/Screens/MMOUITop.h"
#include "MMOScreenFixture.h"

namespace lg::test {
namespace {

class MMOScreenBuildTest : public MMOScreenTest {
protected:
    std::vector<std::string> Built() {
        std::vector<std::string> names;
        for (SceneObject* child : MMOUIManager::GetChildGobList(&Screens().Owner()))
            if (child->IsAlive()) names.push_back(child->Name());
        return names;
    }
};

TEST_F(MMOScreenBuildTest, TheStartBuildsOnlyTheLoadingScreenAndLaterOnesTakeTheirListedPlace) {
    StartModule();
    Step();
    EXPECT_EQ(Built(), std::vector<std::string>{"MMOUILoading"});
    // Asked for out of order: the toast (last listed), the main pop-up, its top bar.
    ASSERT_NE(Screen<MMOUITip>(), nullptr);
    ASSERT_NE(Screen<MMOUIMain>(), nullptr);
    ASSERT_NE(Screen<MMOUITop>(), nullptr);
    Step();
    EXPECT_EQ(Built(), (std::vector<std::string>{"MMOUILoading", "MMOUIMain", "MMOUITop", "MMOUITip"}));
    // Built inactive: nothing of it shows or wakes until it opens.
    EXPECT_FALSE(Screen<MMOUIMain>()->Owner().ActiveSelf());
    EXPECT_FALSE(Screen<MMOUIMain>()->IsOpened());
}

TEST_F(MMOScreenBuildTest, TheRegisterScreensAreWiredWhenBuiltAndOnlyThen) {
    StartModule();
    Step();
    EXPECT_EQ(Built(), std::vector<std::string>{"MMOUILoading"});
    MMOUIFill* fill = Screen<MMOUIFill>();
    ASSERT_NE(fill, nullptr);
    EXPECT_TRUE(fill->DelRegistered);
    ASSERT_NE(Screen<MMOUIFirstFill>(), nullptr);
    EXPECT_TRUE(Screen<MMOUIFirstFill>()->DelRegistered);
    // Wiring a screen already built does it at once.
    int runs = 0;
    Screens().SetUpWhenBuilt<MMOUIFill>([&](MMOUIFill&) { ++runs; });
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace lg::test
