// The module's resource bar on its real template: the balance in short form,
// the change label, and fly-ins that count up to the new balance. However
// fly-ins overlap the number never shows more than the balance it counts
// towards, and a bar that goes out of sight mid-flight stops cleanly.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Viewport.h"
#include "Engine/Template/Template.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "MMO/Core/MMORandom.h"
#include "MMO/UI/ResBar/ResBar.h"
#include "MMO/UI/ResBar/ResShower.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// Runs the resource bar in a stepped world and reads back what its labels, icons and counters
// show. Make() builds a bar from a template under a canvas; InitBar then sets the balance and the
// currency. From there a change takes one of two ways: PopRes sets the number at once and plays
// the label, while FlyRes sends out icons and lets the number follow later. Both take the change
// and the new balance, and time passes only through Step(), at 60 frames a second.
class ResBarTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        GetWorld().System<Screen>().SetWindowSize({720, 1280});
        // Fixed draws make a failing run fail the same way again.
        MMORandom::Seed(5);
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
    }
    ResBar* Make(const char* path = "MMO/Prefabs/Parts/ResBar") {
        std::string error;
        auto tpl = Resources::Load<Template>(path, &error);
        EXPECT_TRUE(tpl) << error;
        SceneObject* made = tpl ? tpl->Instantiate(canvas) : nullptr;
        // The bar sits away from the centre on purpose: at the origin, a missing conversion
        // between canvas and icon space would go unnoticed.
        made->GetComponent<RectTransform>()->SetAnchoredPosition({200, 500});
        Step();
        return made->GetComponent<ResBar>();
    }
    SceneObject* canvas = nullptr;
};

TEST(ResShowerShortTest, LargeBalancesInShortFormNeverShowMoreThanThereIs) {
    // Short form starts at 10000 and cuts digits instead of rounding: 15399 gives 15.3K, and
    // 999999 gives 999.9K where rounding would claim 1M. A zero decimal is dropped, so 10099 reads
    // 10K.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},           {-50, "-50"},          {9999, "9999"},           {10000, "10K"},
        {15300, "15.3K"},   {15399, "15.3K"},      {10099, "10K"},           {999999, "999.9K"},
        {1000000, "1M"},    {2500000, "2.5M"},     {1000000000, "1B"},       {INT_MAX, "2.1B"},
    };
    for (auto [n, shown] : cases) EXPECT_EQ(ResShower::NumForShort(n), shown) << n;
}

TEST_F(ResBarTest, TheBarShowsTheBalanceWithItsIconAndPopsChanges) {
    ResBar* bar = Make();
    int refreshed = 0;
    // Set before InitBar, because that call already reports a refresh.
    bar->DelResRefresh = [&] { ++refreshed; };
    bar->InitBar(12500, true, nullptr, nullptr);
    ResShower* shower = bar->Shower();
    EXPECT_EQ(shower->CurrencyText()->GetText(), "12.5K");
    EXPECT_EQ(bar->ResIcon()->Sprite(), "MMO/Sprites/UI/Robux");
    EXPECT_EQ(bar->ResIcon()->GetRect()->Size(), (Vec2{128, 128})) << "at its native size";
    EXPECT_EQ(refreshed, 1);
    bar->InitBar(7, false, nullptr, nullptr);
    EXPECT_EQ(bar->ResIcon()->Sprite(), "Sprites/UI/Icon_Diamond");

    bar->PopRes(50, 57);
    Text* label = shower->ChangeText();
    EXPECT_EQ(label->GetText(), "+50");
    EXPECT_EQ(shower->CurrencyText()->GetText(), "57") << "the number jumps at once";
    Step(20);
    EXPECT_GT(label->Alpha(), 0.9f);
    EXPECT_LT(label->GetRect()->AnchoredPosition().y, -50) << "the label dropped out";
    EXPECT_NEAR(label->GetColor().g, 0.54f, 0.01f) << "a gain in the gain colour";
    bar->PopRes(-20, 37);
    EXPECT_EQ(label->GetText(), "-20");
    EXPECT_NEAR(label->GetColor().r, 0.76f, 0.01f) << "a loss in the loss colour";
    // The first label was only 20 frames into its 1.4 s, so this shows that it was cut short and
    // not left to play on.
    EXPECT_FLOAT_EQ(label->Alpha(), 0) << "a new change restarts the label";
    // 90 frames are 1.5 s, just past the label's full time.
    Step(90);
    EXPECT_FLOAT_EQ(label->Alpha(), 0) << "shown for 1.4 s in all";
    EXPECT_NEAR(label->GetRect()->AnchoredPosition().y, 0, 0.01);
}

TEST_F(ResBarTest, OverlappingFlyInsCountUpToTheBalanceAndNeverPastIt) {
    ResBar* bar = Make();
    bar->InitBar(100, true, nullptr, nullptr);
    ResShower* shower = bar->Shower();
    int balance = 150;
    bar->FlyRes({0, 0}, 50, balance);
    EXPECT_EQ(shower->FlyingCount(), 20) << "50 at one per icon, at most 20 icons";
    EXPECT_EQ(shower->Count(), 100) << "the number waits for the icons";
    int shown = shower->Count();
    for (int frame = 0; frame < 300; ++frame) {
        // Frame 70 is about 1.17 s in. Counting starts at 1 s, so the second fly-in arrives while
        // the number is moving.
        if (frame == 70) {
            // A second fly-in while the first is counting: the balance goes on to 200.
            balance = 200;
            bar->FlyRes({300, -200}, 50, balance);
        }
        Step();
        // The bound is the latest balance, 150 and then 200. Two counts that each added their own
        // amount without regard to the other could run past it.
        EXPECT_LE(shower->Count(), balance) << "frame " << frame;
        EXPECT_GE(shower->Count(), shown) << "the number only counts up, frame " << frame;
        shown = shower->Count();
    }
    EXPECT_EQ(shower->Count(), 200);
    EXPECT_FALSE(shower->IsCounting());
    EXPECT_EQ(shower->FlyingCount(), 0) << "every icon landed and went";
    // Flying icons are children of the currency icon, so any left over would show up here.
    EXPECT_EQ(shower->CurrencyIcon()->Owner().ChildCount(), 0u);
}

TEST_F(ResBarTest, IconsLandOnTheIconAndTheCountEndsOnTheBalance) {
    ResBar* bar = Make();
    bar->InitBar(0, true, nullptr, nullptr);
    ResShower* shower = bar->Shower();
    bar->FlyRes({-200, -300}, 7, 7);
    ASSERT_EQ(shower->FlyingCount(), 7);
    SceneObject* first = shower->CurrencyIcon()->Owner().Child(0);
    // The burst starts where the world point lies in the icon's space.
    const Vec2 start = first->GetComponent<RectTransform>()->LocalToCanvas().Apply({0, 0});
    EXPECT_NEAR(start.x, -200, 1.0f);
    EXPECT_NEAR(start.y, -300, 1.0f);
    Step(46);  // 0.8 s: the first icon is home
    EXPECT_EQ(shower->Count(), 0) << "counting starts at 1 s";
    // 66 frames in all are 1.1 s, shortly after counting starts; the 30 below bring it to 1.6 s,
    // when the count is done.
    Step(20);
    EXPECT_GT(shower->Count(), 0);
    Step(30);
    EXPECT_EQ(shower->Count(), 7);
    EXPECT_EQ(shower->FlyingCount(), 0);

    // A count of 0 icons counts nothing: the number keeps its value.
    shower->FlyRes({0, 0}, 0, 0, 99);
    // 2 s is longer than a whole fly-in takes, so a late jump to 99 would be seen.
    Step(120);
    EXPECT_EQ(shower->Count(), 7);
}

TEST_F(ResBarTest, ABarThatGoesOutOfSightMidFlightStopsCleanly) {
    ResBar* bar = Make();
    bar->InitBar(10, true, nullptr, nullptr);
    ResShower* shower = bar->Shower();
    bar->FlyRes({0, 0}, 30, 40);
    // At about 0.67 s the icons are still in the air and the count has not begun, so both have to
    // be cut off.
    Step(40);
    ASSERT_GT(shower->FlyingCount(), 0);
    // No frame is stepped before the checks, so the clean-up has to happen within this call.
    bar->Owner().SetActive(false);
    EXPECT_EQ(shower->FlyingCount(), 0);
    EXPECT_FALSE(shower->IsCounting());
    EXPECT_EQ(shower->Count(), 40) << "the number shows the balance";
    EXPECT_FLOAT_EQ(shower->ChangeText()->Alpha(), 0);
    // Any tween that outlived the switch-off would get 2 s to change the number or the label.
    Step(120);
    bar->Owner().SetActive(true);
    Step();
    EXPECT_EQ(shower->Count(), 40);
    EXPECT_EQ(shower->CurrencyIcon()->Owner().ChildCount(), 0u);
}

TEST_F(ResBarTest, ASettingOfNoAmountPerIconDividesNothingByZero) {
    ResBar* bar = Make("MMO/Prefabs/ResBarZeroDelta");
    bar->InitBar(0, true, nullptr, nullptr);
    bar->FlyRes({0, 0}, 40, 40);
    // An amount of 0 per icon is treated as 1, which asks for 40 icons; this bar's upper limit
    // cuts them to 5.
    EXPECT_EQ(bar->Shower()->FlyingCount(), 5) << "the icons stay within the bar's bounds";
    EXPECT_EQ(bar->Shower()->ChangeText()->GetText(), "+40") << "one unit per icon";
    Step(150);
    // The five icons still stand for the full 40, since the count runs to the balance and not by
    // icon.
    EXPECT_EQ(bar->Shower()->Count(), 40);
}

}  // namespace
}  // namespace lg::test
