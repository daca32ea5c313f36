// The top bar answering balance changes on the real template: a gain pops
// "+n" in the gain colour and sends the plain currency icons flying to the
// coin, each landing with a vibration; a loss pops "-n" and flies nothing;
// the balance text follows 1.5 s after the change; a second change cuts the
// first pop short. The fixed overlay hides the module's level bar outside a
// level.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Resources.h"
#include "Engine/Template/Template.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Data/UserInfo.h"
#include "Framework/Util/RandomSource.h"
#include "Game/UI/Screens/Currency/CurrencyShow.h"
#include "Game/UI/Screens/Currency/LoadAssetTool.h"
#include "Game/UI/Screens/Currency/MultipleRoller.h"
#include "Game/UI/Screens/UIFixed/UIFixed.h"
#include "MMO/UI/Widgets/MMOBtns.h"
#include "MMO/UI/Widgets/MMOLevelBar.h"
#include "Game/UI/Screens/UITopInfo/UITopInfo.h"
#include "MenuFixture.h"
#include "support/SdkStandIn.h"
#include "SDK/SDKUtilityTool.h"

namespace lg::test {
namespace {

class TopBarTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // SetKey takes the new balance, not a change. Set before the start, 300 is what the bar
        // opens with, and the amounts popped in the tests are counted from it.
        UserInfo::SetKey(300);
        ASSERT_TRUE(StartGame());
        bar = ui->GetUITopInfo();
        ASSERT_TRUE(bar && bar->CoinText() && bar->ChangeText());
    }
    /// The flying-icon bursts alive under the pop-up layer.
    std::vector<CurrencyShow*> Bursts() const {
        std::vector<CurrencyShow*> out;
        ui->TraPopUp()->GetComponentsInChildren<CurrencyShow>(out);
        return out;
    }
    // Unused icons stay in the burst as switched-off children, so ChildCount gives the template's
    // full number and this count gives those that fly.
    static int ActiveIcons(const CurrencyShow& show) {
        int n = 0;
        for (size_t i = 0; i < show.Owner().ChildCount(); ++i) n += show.Owner().Child(i)->ActiveSelf() ? 1 : 0;
        return n;
    }
    UITopInfo* bar = nullptr;
};

TEST_F(TopBarTest, AGainPopsInGreenFliesIconsAndTheBalanceFollowsLater) {
    EXPECT_EQ(bar->CoinText()->GetText(), "300");
    UserInfo::SetKey(500);
    EXPECT_EQ(bar->ChangeText()->GetText(), "+200");
    const Color pop = bar->ChangeText()->GetColor();
    EXPECT_GT(pop.g, pop.r + 0.2f) << "the gain colour";
    EXPECT_EQ(bar->CoinText()->GetText(), "300") << "the balance waits for the icons";

    std::vector<CurrencyShow*> bursts = Bursts();
    ASSERT_EQ(bursts.size(), 1u);
    const int icons = ActiveIcons(*bursts[0]);
    EXPECT_EQ(icons, int(bursts[0]->Owner().ChildCount())) << "a gain of 200 flies every icon of the template";
    EXPECT_GE(icons, 1);

    // The checks stand on both sides of the 1.5 s delay: after 1.0 s the text still reads 300,
    // after 1.6 s it reads 500. After 2.3 s the burst must have removed itself.
    Wait(1.0f);
    EXPECT_EQ(bar->CoinText()->GetText(), "300");
    Wait(0.6f);
    EXPECT_EQ(bar->CoinText()->GetText(), "500");
    Wait(0.7f);
    EXPECT_TRUE(Bursts().empty()) << "the burst is gone after its last icon";
}

TEST_F(TopBarTest, ASmallGainFliesAsManyIconsAsTheAmount) {
    // The gain is 303 - 300 = 3, so three icons fly.
    UserInfo::SetKey(303);
    std::vector<CurrencyShow*> bursts = Bursts();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(ActiveIcons(*bursts[0]), 3);
    Wait(2.2f);
    EXPECT_TRUE(Bursts().empty());
}

TEST_F(TopBarTest, ALossPopsWithItsMinusSignInRedAndFliesNothing) {
    UserInfo::SetKey(299);
    EXPECT_EQ(bar->ChangeText()->GetText(), "-1");
    const Color pop = bar->ChangeText()->GetColor();
    EXPECT_GT(pop.r, pop.g + 0.2f) << "the loss colour";
    EXPECT_TRUE(Bursts().empty());
    Wait(1.6f);
    EXPECT_EQ(bar->CoinText()->GetText(), "299");
}

TEST_F(TopBarTest, ASecondChangeRestartsThePopFromTheBalance) {
    RectTransform* rect = bar->ChangeText()->GetRect();
    // The pop starts at the balance text, so that text's position is the reference for the restart
    // below.
    const Vec2 base = bar->CoinText()->GetRect()->AnchoredPosition();
    UserInfo::SetKey(400);
    Wait(0.4f);
    EXPECT_LT(rect->AnchoredPosition().y, base.y - 30) << "the pop has dropped";
    UserInfo::SetKey(450);
    // The balance text still waits at 300, as 0.4 s of its delay have passed, yet the amount is
    // 450 - 400 = 50 and not 150. The bar counts from the balance it last popped, not from the
    // text on show.
    EXPECT_EQ(bar->ChangeText()->GetText(), "+50") << "the amount since the last pop";
    EXPECT_EQ(rect->AnchoredPosition(), base) << "back at the balance";
    // The restart cuts the pop text short but not the icons: the first burst flies on beside the
    // new one.
    EXPECT_EQ(Bursts().size(), 2u) << "two flights";
    Wait(2.0f);
    EXPECT_EQ(bar->CoinText()->GetText(), "450");
}

TEST_F(TopBarTest, ChangesWhileTheBarIsClosedArePoppedAtTheNextChange) {
    ui->CloseUIForms("UITopInfo");
    UserInfo::SetKey(350);
    EXPECT_TRUE(Bursts().empty()) << "a closed bar does not listen";
    Open("UITopInfo");
    // Opening takes over the current balance at once. The next amount is therefore 360 - 350 = 10;
    // the 50 gained while the bar was closed are not added to it.
    EXPECT_EQ(bar->CoinText()->GetText(), "350");
    UserInfo::SetKey(360);
    EXPECT_EQ(bar->ChangeText()->GetText(), "+10");
}

TEST_F(TopBarTest, TheFixedOverlayHidesTheLevelBarInTheMainScene) {
    ASSERT_TRUE(Shown("UIFixed"));
    ASSERT_TRUE(UIFixed::LevelBar());
    // ActiveSelf reads the object's own flag, so a hidden parent cannot make this pass: the bar
    // itself has to be switched off.
    EXPECT_FALSE(UIFixed::LevelBar()->Owner().ActiveSelf());
    auto* fixed = ui->GetForm<UIFixed>("UIFixed");
    ASSERT_TRUE(fixed && fixed->EntryButtons());
    SceneObject& buttons = fixed->EntryButtons()->Owner();
    for (size_t i = 0; i < buttons.ChildCount(); ++i)
        EXPECT_FALSE(buttons.Child(i)->ActiveSelf()) << "the reward module opens no entry button";
}

// A flight's template instantiated under the pop-up layer, as the bar makes one.
CurrencyShow* NewFlight(UIManager& ui) {
    // A missing template, a failed instantiation and a template without the component each give
    // null, so callers check the result before they use it.
    auto fly = Resources::Load<Template>(LoadAssetTool::kMoneyShowPath);
    SceneObject* made = fly ? fly->Instantiate(ui.TraPopUp()) : nullptr;
    return made ? made->GetComponent<CurrencyShow>() : nullptr;
}

TEST_F(TopBarTest, AFlightWithNoIconToShowCallsBackAndGoesAtOnce) {
    struct Case {
        const char* what;
        bool fromTemplate;
    };
    for (Case c : {Case{"every icon hidden", true}, Case{"no icon at all", false}}) {
        CurrencyShow* show = nullptr;
        if (c.fromTemplate) {
            show = NewFlight(*ui);
            ASSERT_NE(show, nullptr);
            // ShowAnim is asked for five icons below, but children hidden beforehand do not count,
            // so this flight has none to move.
            for (size_t i = 0; i < show->Owner().ChildCount(); ++i) show->Owner().Child(i)->SetActive(false);
        } else {
            show = SceneObject::Create("EmptyFlight", ui->TraPopUp())->AddComponent<CurrencyShow>();
        }
        // The flight removes itself, so its life is watched through a handle, which turns empty
        // with the object; `show` must not be used after the step.
        Handle<SceneObject> flight(&show->Owner());
        int calls = 0;
        show->ShowAnim({0, 0}, {100, 100}, 1.2f, [&calls] { ++calls; }, 5, 200);
        // No frame has run yet, so the callback must come from inside ShowAnim, while the object
        // goes by the next frame. The long wait further down catches a second, delayed call.
        EXPECT_EQ(calls, 1) << c.what << ": the callback runs at once";
        Step(1);
        EXPECT_FALSE(flight) << c.what << ": and the flight is gone";
        Wait(2.5f);
        EXPECT_EQ(calls, 1) << c.what << ": once";
    }
}

TEST_F(TopBarTest, ASeededFlightTakesTheSameExactPathEveryTime) {
    constexpr uint32_t kSeed = 20240611;
    auto fly = [this](std::vector<std::vector<Vec2>>& path, std::vector<float>& turns) {
        // Flights draw from one shared generator, so it is seeded anew before each run; an extra
        // draw in between would shift the whole path.
        CurrencyShow::Random().Seed(kSeed);
        CurrencyShow* show = NewFlight(*ui);
        ASSERT_NE(show, nullptr);
        show->ShowAnim({0, 0}, {300, 500}, 1.2f, {}, 3, 200);
        std::vector<Image*> icons;
        show->Owner().GetComponentsInChildren<Image>(icons);
        ASSERT_EQ(icons.size(), 3u);
        for (Image* icon : icons) turns.push_back(icon->GetTransform().LocalRotation());
        Handle<SceneObject> flight(&show->Owner());
        // At most 90 frames, 1.5 s at 60 a second, are recorded. The icons die with the flight, so
        // the handle is tested before their pointers are read. Positions are taken before the
        // step, which makes entry 0 the start and entry n the place after n frames.
        for (int frame = 0; frame < 90 && flight; ++frame) {
            std::vector<Vec2> at;
            for (Image* icon : icons) at.push_back(icon->GetTransform().Position());
            path.push_back(at);
            Step(1);
        }
        Wait(2.0f);
        EXPECT_FALSE(flight);
    };
    std::vector<std::vector<Vec2>> first, second;
    std::vector<float> firstTurns, secondTurns;
    fly(first, firstTurns);
    fly(second, secondTurns);
    EXPECT_EQ(first, second);
    EXPECT_EQ(firstTurns, secondTurns);

    // The first icon's turn and its burst offset are the seed's first draws.
    RandomSource expected(kSeed);
    // These draws must keep the order in which a flight makes them for its first icon: turn,
    // angle, distance. A draw added ahead of them in the flight breaks the comparison.
    EXPECT_EQ(firstTurns[0], expected.Range(0.0f, 360.0f));
    const float angle = expected.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float distance = expected.Range(CurrencyShow::kMinSpread, 200.0f);
    const Vec2 burst = first[0][0] + Vec2{std::cos(angle) * distance, std::sin(angle) * distance};
    const int burstFrame = int(std::lround(CurrencyShow::kBurstSeconds * 60));
    EXPECT_NEAR(first[size_t(burstFrame)][0].x, burst.x, 0.01f);
    EXPECT_NEAR(first[size_t(burstFrame)][0].y, burst.y, 0.01f);
}

TEST_F(TopBarTest, TheGetCoinPopUpOffersAnAdOnlyWhileTheSdkRunsThem) {
    const std::string button = "PopUp/UIBuyKey/Frame/Button_Get";
    auto iconShown = [this, &button] {
        SceneObject* icon = GetWorld().FindObject("Canvas/" + button + "/Icon");
        return icon && icon->ActiveInHierarchy();
    };
    // A missing label gives -1, which fails the checks for 0 and for more than 0 alike.
    auto labelX = [this, &button] {
        SceneObject* label = GetWorld().FindObject("Canvas/" + button + "/Label");
        return label ? label->GetComponent<RectTransform>()->AnchoredPosition().x : -1.0f;
    };

    // A front without ads: no ad icon, and the coin comes at once.
    struct AdsRun {
        // The switch is static and outlasts the test, so the destructor puts it back to true even
        // when an ASSERT leaves early.
        explicit AdsRun(bool run) { SDKUtilityTool::SetRunsRewardedAdsForTests(run); }
        ~AdsRun() { SDKUtilityTool::SetRunsRewardedAdsForTests(true); }
    };
    // The optional lets one test end the guard and begin another: the switch is false here, true
    // after reset and false again after emplace.
    std::optional<AdsRun> adsRun(std::in_place, false);
    Open("UIBuyKey");
    EXPECT_FALSE(iconShown());
    EXPECT_EQ(labelX(), 0.0f) << "the label alone is centred";
    const int before = UserInfo::Key();
    ASSERT_TRUE(Tap(button));
    EXPECT_EQ(UserInfo::Key(), before + 1);
    ui->CloseUIForms("UIBuyKey");
    adsRun.reset();

    // The front runs ads (the bridge, simulated on the desktop): the icon
    // shows and the coin waits for the ad to pay.
    Open("UIBuyKey");
    EXPECT_TRUE(iconShown());
    EXPECT_GT(labelX(), 0.0f) << "beside the icon";
    ASSERT_TRUE(Tap(button));
    Wait(0.1f);  // the SDK's answer comes on the next frame
    EXPECT_EQ(UserInfo::Key(), before + 1) << "an ad that does not show pays nothing";
    EXPECT_TRUE(ui->IsShown("UITip")) << "and says so";
    Wait(1.2f);  // the tip has gone
    // This must come before the tap, since it applies to the next ad asked for. Of the two coins
    // then counted, one came without an ad and one from this ad.
    SdkStandIn::Current().PayNextRewardedAd();
    ASSERT_TRUE(Tap(button));
    Wait(0.1f);
    EXPECT_EQ(UserInfo::Key(), before + 2);
    ui->CloseUIForms("UIBuyKey");
    adsRun.emplace(false);

    Open("UIBuyKey");
    EXPECT_FALSE(iconShown()) << "each opening asks again";
    EXPECT_EQ(labelX(), 0.0f);
}

TEST(MultipleRollerTest, TheNeedleSweepsTurnsAtTheEndsAndReadsTheZoneUnderIt) {
    World world;
    SceneObject* needle = SceneObject::Create("Needle");
    auto* rect = needle->AddComponent<RectTransform>();
    auto* roller = needle->AddComponent<MultipleRoller>();
    roller->mRctNeedle = rect;
    std::vector<float> reported;
    roller->DelRolling = [&reported](float m) { reported.push_back(m); };

    struct Case {
        float x;
        float multiple;
    };
    // The zones mirror about the centre, and a border belongs to the outer zone: a distance below
    // 48 gives 3, from 48 gives 2, from 128 gives 1.5 and from 224 gives 1.
    for (Case c : {Case{0, 3}, Case{-47.9f, 3}, Case{48, 2}, Case{-127, 2}, Case{128, 1.5f}, Case{-223, 1.5f},
                   Case{224, 1}, Case{-300, 1}}) {
        needle->GetTransform().SetLocalPosition({c.x, 0});
        roller->SetMultiple();
        EXPECT_EQ(roller->mCurMultiple, c.multiple) << "at " << c.x;
    }
    needle->GetTransform().SetLocalPosition({290, 0});
    roller->Roll(0.1f);  // 60 units on: clamped at the end, turned back
    EXPECT_EQ(needle->GetTransform().LocalPosition().x, 300.0f);
    EXPECT_EQ(roller->mRollDir, -1);
    // The 50 units beyond the end were dropped, not reflected, so the next 60 count from 300 and
    // reach 240 instead of 190. That still lies beyond 224, so the last report is 1.
    roller->Roll(0.1f);
    EXPECT_EQ(needle->GetTransform().LocalPosition().x, 240.0f);
    EXPECT_EQ(reported.back(), 1.0f);
}

}  // namespace
}  // namespace lg::test
