// The referee, its zones and the countdown: when a level is won or lost.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Template/Template.h"
#include "Engine/UI/Text.h"
#include "Game/Drawing/Line.h"
#include "Game/Drawing/LinesDrawer.h"
#include "Game/Referee/Countdown.h"
#include "Game/Referee/LevelTrigger.h"
#include "Game/Referee/RefreeLogic.h"
#include "SDK/SDKUtilityTool.h"
#include "support/EventTally.h"
#include "support/StrokeScript.h"
#include "support/WorldFixture.h"
#include "support/SdkStandIn.h"

namespace lg::test {
namespace {

// Base for the referee tests. A test adds zones and bodies and sets the referee's fields while the
// level is inactive, calls Open to wake it, then sends EndDraw to arm the zones. The tally listens
// from SetUp on and outlives a replaced level, so it counts the verdicts of every referee in the
// test.
class RefereeTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        EventUtil::Clear();
        SdkStandIn::Install();  // line zones read a remote switch
        // Built inactive and woken whole, as a placed template is: the
        // referee finds the zones added before Open.
        level = SceneObject::Create("Level");
        level->SetActive(false);
        referee = SceneObject::Create("Referee", level)->AddComponent<RefreeLogic>();
        tally = std::make_unique<EventTally>(std::initializer_list<GameEventID>{
            GameEventID::GameWin, GameEventID::GameFail, GameEventID::WinTrigger, GameEventID::FailTrigger});
    }
    void TearDown() override {
        tally.reset();
        WorldTest::TearDown();
        EventUtil::Clear();
        SdkStandIn::Uninstall();
    }
    /// A zone at `at` watching `tag`, under the level.
    LevelTrigger* Zone(Vec2 at, LevelTriggerType kind, TagType tag, std::string payload = "zone") {
        // The box reaches 0.5 to each side of the zone's position. With the 0.2 radius of Body, a
        // body at the same height touches it while its x is within 0.7 of the zone's.
        SceneObject* z = SceneObject::Create("Zone", level);
        z->GetTransform().SetLocalPosition(at);
        auto* box = z->AddComponent<BoxCollider2D>();
        box->SetSize({1, 1});
        box->SetTrigger(true);
        auto* zone = z->AddComponent<LevelTrigger>();
        zone->LvTriggerType = kind;
        zone->TriggerConfig.targetTag = tag;
        zone->triggerStringTag = std::move(payload);
        return zone;
    }
    /// A free body tagged `tag` at `at`, without gravity.
    SceneObject* Body(Vec2 at, TagType tag) {
        // Without gravity a body keeps its height and the velocity given by Push, so the frame in
        // which it meets a zone can be worked out.
        SceneObject* b = SceneObject::Create("Body", level);
        b->SetTag(TagName(tag));
        b->GetTransform().SetLocalPosition(at);
        auto* rb = b->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0);
        b->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
        return b;
    }
    // Zones the referee should know must be added before this call. On a level that was created
    // active, SetActive changes nothing and only the step matters.
    void Open() {
        level->SetActive(true);
        Step();
    }
    static void Send(GameEventID id) { EventUtil::SendMessage(id); }
    static void Push(SceneObject* body, Vec2 velocity) { body->GetComponent<Rigidbody2D>()->SetVelocity(velocity); }

    SceneObject* level = nullptr;
    RefreeLogic* referee = nullptr;
    std::unique_ptr<EventTally> tally;
};

TEST_F(RefereeTest, DefaultSettingsWinAtTheTimerEnd) {
    Open();
    Send(GameEventID::EndDraw);
    Send(GameEventID::TimerEnd);
    EXPECT_EQ(tally->Count(GameEventID::GameWin), 1);
    EXPECT_EQ(tally->Count(GameEventID::GameFail), 0);
    // The fallback "none" tells a missing payload from an empty one: a win at the timer end
    // carries an empty string.
    EXPECT_EQ(EventArgAs<std::string>(tally->Last(GameEventID::GameWin), "none"), "");
}

TEST_F(RefereeTest, AFailZoneHitLosesAtOnce) {
    Zone({0, 0}, LevelTriggerType::Fail, TagType::Rock, "spikes");
    SceneObject* rock = Body({-3, 0}, TagType::Rock);
    Open();
    Send(GameEventID::EndDraw);
    rock->GetComponent<Rigidbody2D>()->SetVelocity({6, 0});
    // At 6 units per second a frame covers 0.1. The rock touches the zone at x = -0.7, after about
    // 23 frames, so 40 leave room to spare.
    Step(40);
    EXPECT_EQ(tally->Count(GameEventID::FailTrigger), 1);
    EXPECT_EQ(EventArgAs<std::string>(tally->Last(GameEventID::FailTrigger)), "spikes");
    EXPECT_EQ(tally->Count(GameEventID::GameFail), 1);
    EXPECT_FALSE(tally->Last(GameEventID::GameFail).has_value()) << "a fail hit sends no payload";
    // isWin starts out true, so without the earlier verdict this event would have given a win.
    Send(GameEventID::TimerEnd);
    EXPECT_EQ(tally->Count(GameEventID::GameWin), 0) << "nothing counts after the verdict";
    EXPECT_TRUE(referee->isDecided);
}

TEST_F(RefereeTest, TheWinConditionAtTheTimerEnd) {
    struct Case {
        bool isWin;
        int stayCount;
        int winHits;
        bool won;
    };
    // The hits needed are a minimum: with a count of 2, three hits win just as two do. With isWin
    // true from the start, no hit is needed at all.
    const Case cases[] = {
        {true, 1, 0, true},    // the default holds from the start
        {false, 2, 2, true},   // two hits needed, two came
        {false, 2, 1, false},  // one is not enough
        {false, 2, 3, true},
        {false, 1, 0, false},
    };
    for (const Case& c : cases) {
        Restart();
        // This also removes the listeners of the fixture's tally, so each case makes its own, and
        // it must be made after the clear.
        EventUtil::Clear();
        EventTally verdicts({GameEventID::GameWin, GameEventID::GameFail});
        level = SceneObject::Create("Level");
        referee = SceneObject::Create("Referee", level)->AddComponent<RefreeLogic>();
        referee->isWin = c.isWin;
        referee->triggerStayCount = c.stayCount;
        Open();
        Send(GameEventID::EndDraw);
        for (int i = 0; i < c.winHits; ++i) EventUtil::SendMessage(GameEventID::WinTrigger, EventArg(std::string("goal")));
        EXPECT_EQ(verdicts.Seen().size(), 0u) << "win hits decide nothing before the end";
        Send(GameEventID::TimerEnd);
        // The second TimerEnd must add nothing; the exact counts below would catch a repeated
        // verdict.
        Send(GameEventID::TimerEnd);
        const std::string what = std::to_string(c.winHits) + " of " + std::to_string(c.stayCount);
        EXPECT_EQ(verdicts.Count(GameEventID::GameWin), c.won ? 1 : 0) << what;
        EXPECT_EQ(verdicts.Count(GameEventID::GameFail), c.won ? 0 : 1) << what;
        // A loss at the timer end carries an empty string, unlike a loss by a fail zone, which
        // sends no payload.
        if (!c.won) {
            EXPECT_EQ(EventArgAs<std::string>(verdicts.Last(GameEventID::GameFail), "none"), "") << what;
        }
    }
}

TEST_F(RefereeTest, TwoWinZoneHitsMakeTheWinThroughRealContacts) {
    // The default isWin of true would win without any hit, so it is turned off to make the result
    // depend on the two contacts.
    referee->isWin = false;
    referee->triggerStayCount = 2;
    Zone({0, 0}, LevelTriggerType::Win, TagType::Player, "home");
    Zone({0, 3}, LevelTriggerType::Win, TagType::Player, "home");
    SceneObject* a = Body({-3, 0}, TagType::Player);
    SceneObject* b = Body({-3, 3}, TagType::Player);
    Open();
    Send(GameEventID::EndDraw);
    Push(a, {6, 0});
    Step(40);
    EXPECT_EQ(tally->Count(GameEventID::WinTrigger), 1);
    EXPECT_EQ(EventArgAs<std::string>(tally->Last(GameEventID::WinTrigger)), "home");
    EXPECT_FALSE(referee->isWin);
    // The second body has stood still until now, so the hits come one at a time and the state
    // after one of two can be checked above.
    Push(b, {6, 0});
    Step(40);
    EXPECT_EQ(referee->winHitCount, 2);
    EXPECT_TRUE(referee->isWin);
    // Reaching the count only sets isWin; the GameWin event waits for the end of the timer.
    Send(GameEventID::TimerEnd);
    EXPECT_EQ(tally->Count(GameEventID::GameWin), 1);
}

TEST_F(RefereeTest, AFailHitAfterEnoughWinHitsStillLoses) {
    referee->isWin = false;
    Zone({0, 3}, LevelTriggerType::Fail, TagType::Bomb, "boom");
    Open();
    Send(GameEventID::EndDraw);
    EventUtil::SendMessage(GameEventID::WinTrigger, EventArg(std::string("goal")));
    // The stay count is left at its default, and a single hit is enough to set isWin.
    ASSERT_TRUE(referee->isWin);
    // The level is already awake, so this body is live as soon as it is made. Its hit must take
    // back the win condition as well as send GameFail.
    SceneObject* bomb = Body({-3, 3}, TagType::Bomb);
    Push(bomb, {6, 0});
    Step(40);
    EXPECT_EQ(tally->Count(GameEventID::GameFail), 1);
    EXPECT_FALSE(referee->isWin);
    Send(GameEventID::TimerEnd);
    EXPECT_EQ(tally->Count(GameEventID::GameWin), 0);
}

TEST_F(RefereeTest, TwoFailHitsInOneStepGiveOneGameFail) {
    LevelTrigger* first = Zone({0, 0}, LevelTriggerType::Fail, TagType::Rock);
    LevelTrigger* second = Zone({0, 3}, LevelTriggerType::Fail, TagType::Rock);
    SceneObject* a = Body({-1, 0}, TagType::Rock);
    SceneObject* b = Body({-1, 3}, TagType::Rock);
    Open();
    Send(GameEventID::EndDraw);
    // Both rocks reach their zones in the same step.
    Push(a, {30, 0});
    // Each rock has a gap of 0.3 to its zone (from -0.8 to -0.5) and moves 0.5 per frame at this
    // speed, so both cross it together.
    Push(b, {30, 0});
    // Stops at the first verdict, with five frames as the limit, so the zones are checked right
    // after it.
    for (int i = 0; i < 5 && tally->Count(GameEventID::GameFail) == 0; ++i) Step();
    EXPECT_EQ(tally->Count(GameEventID::GameFail), 1);
    EXPECT_FALSE(first->isTrigger);
    EXPECT_FALSE(second->isTrigger) << "the referee stopped every zone";
    // The rocks fly on out of their zones; neither leaving nor a late contact may add a second
    // verdict.
    Step(30);
    EXPECT_EQ(tally->Count(GameEventID::GameFail), 1);
}

TEST_F(RefereeTest, NothingIsArmedBeforeTheLine) {
    LevelTrigger* zone = Zone({0, 0}, LevelTriggerType::Fail, TagType::Rock, "pit");
    SceneObject* rock = Body({0, 0}, TagType::Rock);  // inside from the start
    Open();
    // These frames let physics report the overlap while the zone is still unarmed, so that entry
    // is used up without a hit.
    Step(4);
    EXPECT_FALSE(zone->isTrigger);
    EXPECT_EQ(tally->Count(GameEventID::FailTrigger), 0);
    Send(GameEventID::EndDraw);
    EXPECT_TRUE(zone->isTrigger);
    Step(5);
    EXPECT_EQ(tally->Count(GameEventID::FailTrigger), 0) << "staying inside is no new entry";
    // Out and back in after the line: now it counts.
    rock->GetTransform().SetPosition({-3, 0});
    // The frames between the two moves let physics see the rock outside; without them the return
    // would not count as a new entry. Leaving gives no hit on this zone.
    Step(2);
    EXPECT_EQ(tally->Count(GameEventID::FailTrigger), 0);
    rock->GetTransform().SetPosition({0, 0});
    Step(2);
    EXPECT_EQ(tally->Count(GameEventID::FailTrigger), 1);
    EXPECT_EQ(tally->Count(GameEventID::GameFail), 1);
}

TEST_F(RefereeTest, ZonesFireOnTheirOwnKindOfTouchOnlyAndOncePerArming) {
    struct Case {
        TriggerType type;
        TagType target;
        TagType body;
        int hits;
    };
    // A zone disarms itself when it fires, which is why two passes give one hit for Enter and for
    // Exit.
    const Case cases[] = {
        {TriggerType::Enter, TagType::Rock, TagType::Rock, 1},  // two passes, one hit
        {TriggerType::Exit, TagType::Rock, TagType::Rock, 1},
        {TriggerType::Stay, TagType::Rock, TagType::Rock, 0},   // never fires
        {TriggerType::Enter, TagType::Rock, TagType::Bomb, 0},  // another tag
    };
    for (const Case& c : cases) {
        Restart();
        EventUtil::Clear();
        EventTally hits({GameEventID::WinTrigger});
        // This level has no referee, so only the zone itself can stop a second hit. It arms on
        // EndDraw without one.
        level = SceneObject::Create("Level");
        LevelTrigger* zone = Zone({0, 0}, LevelTriggerType::Win, c.target);
        zone->TriggerConfig.triggerType = c.type;
        SceneObject* body = Body({-3, 0}, c.body);
        Open();
        Send(GameEventID::EndDraw);
        Push(body, {6, 0});
        // 60 frames at 0.1 each carry the body from -3 to 3, in at -0.7 and out at 0.7; the second
        // push brings it back the same way.
        Step(60);  // through the zone and out
        Push(body, {-6, 0});
        Step(60);  // and back through it
        EXPECT_EQ(hits.Count(GameEventID::WinTrigger), c.hits) << int(c.type) << " " << TagName(c.body);
    }
}

TEST_F(RefereeTest, TheRefereeStopsTheZonesOfItsLevelOnly) {
    LevelTrigger* mine = Zone({0, 0}, LevelTriggerType::Win, TagType::Rock);
    // A separate root object, so its zone is outside the tree the referee belongs to. EndDraw arms
    // both zones, but the verdict at TimerEnd disarms only the referee's own.
    SceneObject* other = SceneObject::Create("OtherLevel");
    SceneObject* otherZone = SceneObject::Create("Zone", other);
    otherZone->AddComponent<BoxCollider2D>()->SetTrigger(true);
    LevelTrigger* foreign = otherZone->AddComponent<LevelTrigger>();
    Open();
    ASSERT_EQ(referee->levelTriggers.size(), 1u);
    EXPECT_EQ(referee->levelTriggers[0].Get(), mine);
    Send(GameEventID::EndDraw);
    Send(GameEventID::TimerEnd);
    EXPECT_FALSE(mine->isTrigger);
    EXPECT_TRUE(foreign->isTrigger);
    // The path joins the names from the root down with slashes, and a null transform gives an
    // empty string.
    EXPECT_EQ(LevelTrigger::GetPath(&mine->GetTransform()), "Level/Zone");
    EXPECT_EQ(LevelTrigger::GetPath(nullptr), "");
}

TEST_F(RefereeTest, AReplacedLevelsRefereeHearsNothing) {
    Open();
    Destroy(level);
    // The old level gets a frame to go before its successor is made. The listeners are not cleared
    // here, so the old referee has to have removed its own.
    Step();
    level = SceneObject::Create("Level");
    referee = SceneObject::Create("Referee", level)->AddComponent<RefreeLogic>();
    Step();
    Send(GameEventID::EndDraw);
    Send(GameEventID::TimerEnd);
    // Both referees would win on default settings, so one that still listened would make this 2.
    EXPECT_EQ(tally->Count(GameEventID::GameWin), 1) << "one referee, one verdict";
}

TEST_F(RefereeTest, TheCountdownEndsTheLevelAboutItsSecondsAfterTheLine) {
    SceneObject* label = SceneObject::Create("Countdown");
    label->AddComponent<Text>();
    auto* countdown = label->AddComponent<Countdown>();
    // As the in-level screen does: the countdown starts on EndDraw.
    EventUtil::AddListener(GameEventID::EndDraw,
                           EventHandlerFn::Function(countdown, [countdown](const EventArg&) { countdown->SetTimer(3, 0); }));
    Open();
    Send(GameEventID::EndDraw);
    // Three seconds are 180 frames. After 179 nothing is decided; the next one ends the countdown,
    // and the referee must give its verdict in that same frame.
    Step(179);
    EXPECT_EQ(tally->Count(GameEventID::GameWin), 0);
    Step();
    EXPECT_EQ(tally->Count(GameEventID::GameWin), 1);
}

// Runs the line zone test once for each state of the remote switch, on the same fixture.
class LineIsTriggerTest : public RefereeTest, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override { RefereeTest::TearDown(); }
};

TEST_P(LineIsTriggerTest, AFallingLineThroughALineZoneCountsOnlyWithTheSwitchOn) {
    const bool on = GetParam();
    // Set before the level is placed, so the value is there whenever the zone comes to read it.
    SdkStandIn::UseRemoteConfig(true, {{ORVParamKey::LineIsTrigger, on ? "1" : "0"}});
    // Leaves the template's referee as the only one. The fixture's level and referee pointers must
    // not be used after this.
    Destroy(level);
    auto levelTemplate = Resources::Load<Template>("Drawing/LineZoneLevel");
    ASSERT_TRUE(levelTemplate);
    SceneObject* placed = levelTemplate->Instantiate(nullptr);
    ASSERT_NE(placed, nullptr);
    auto* placedReferee = placed->FindChild("Referee")->GetComponent<RefreeLogic>();
    auto* zone = placed->FindChild("LineZone")->GetComponent<LevelTrigger>();
    ASSERT_EQ(placedReferee->levelTriggers.size(), 1u);
    EXPECT_EQ(placedReferee->levelTriggers[0].Get(), zone);
    StrokeScript stroke(GetWorld());
    LinesDrawer* drawer = StrokeScript::MakeDrawer();
    ASSERT_NE(drawer, nullptr);
    Step();
    // No EndDraw is sent by hand here: the drawer sends it when it keeps the finished stroke, and
    // that arms the zone.
    stroke.Draw({{-1, 0}, {1, 0}});
    Step(stroke.Frames());
    ASSERT_NE(drawer->FirstLine(), nullptr);
    Step(60);  // the kept line falls through the zone
    // Shows that the line really fell, so zero hits with the switch off cannot come from a line
    // that stayed up.
    EXPECT_LT(drawer->FirstLine()->GetTransform().Position().y, -4.0f);
    EXPECT_EQ(tally->Count(GameEventID::FailTrigger), on ? 1 : 0);
    // With the switch off no event came, and reading the absent payload gives an empty string.
    EXPECT_EQ(EventArgAs<std::string>(tally->Last(GameEventID::FailTrigger)), on ? "line" : "");
    EXPECT_EQ(tally->Count(GameEventID::GameFail), on ? 1 : 0);
    // With the switch on, the hit and the verdict have disarmed the zone.
    EXPECT_EQ(zone->isTrigger, !on) << "a quiet line zone stays armed";
}

INSTANTIATE_TEST_SUITE_P(Switch, LineIsTriggerTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("On") : std::string("Off"); });

}  // namespace
}  // namespace lg::test
