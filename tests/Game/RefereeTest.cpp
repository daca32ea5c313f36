// The referee, its zones and the countdown: when a level is won or lost.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Referee/LevelTrigger.h"
#include "Game/Referee/RefreeLogic.h"
#include "support/EventTally.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

class RefereeTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        EventUtil::Clear();
        level = SceneObject::Create("Level");
        referee = SceneObject::Create("Referee", level)->AddComponent<RefreeLogic>();
        tally = std::make_unique<EventTally>(std::initializer_list<GameEventID>{
            GameEventID::GameWin, GameEventID::GameFail, GameEventID::WinTrigger, GameEventID::FailTrigger});
    }
    void TearDown() override {
        tally.reset();
        WorldTest::TearDown();
        EventUtil::Clear();
    }
    /// A zone at `at` watching `tag`, under the level.
    LevelTrigger* Zone(Vec2 at, LevelTriggerType kind, TagType tag, std::string payload = "zone") {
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
        SceneObject* b = SceneObject::Create("Body", level);
        b->SetTag(TagName(tag));
        b->GetTransform().SetLocalPosition(at);
        auto* rb = b->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0);
        b->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
        return b;
    }
    static void Send(GameEventID id) { EventUtil::SendMessage(id); }

    SceneObject* level = nullptr;
    RefreeLogic* referee = nullptr;
    std::unique_ptr<EventTally> tally;
};

TEST_F(RefereeTest, DefaultSettingsWinAtTheTimerEnd) {
    Step();
    Send(GameEventID::EndDraw);
    Send(GameEventID::TimerEnd);
    EXPECT_EQ(tally->Count(GameEventID::GameWin), 1);
    EXPECT_EQ(tally->Count(GameEventID::GameFail), 0);
    EXPECT_EQ(EventArgAs<std::string>(tally->Last(GameEventID::GameWin), "none"), "");
}

TEST_F(RefereeTest, AFailZoneHitLosesAtOnce) {
    Zone({0, 0}, LevelTriggerType::Fail, TagType::Rock, "spikes");
    SceneObject* rock = Body({-3, 0}, TagType::Rock);
    Step();
    Send(GameEventID::EndDraw);
    rock->GetComponent<Rigidbody2D>()->SetVelocity({6, 0});
    Step(40);
    EXPECT_EQ(tally->Count(GameEventID::FailTrigger), 1);
    EXPECT_EQ(EventArgAs<std::string>(tally->Last(GameEventID::FailTrigger)), "spikes");
    EXPECT_EQ(tally->Count(GameEventID::GameFail), 1);
    EXPECT_FALSE(tally->Last(GameEventID::GameFail).has_value()) << "a fail hit sends no payload";
    Send(GameEventID::TimerEnd);
    EXPECT_EQ(tally->Count(GameEventID::GameWin), 0) << "nothing counts after the verdict";
    EXPECT_TRUE(referee->isDecided);
}

}  // namespace
}  // namespace lg::test
