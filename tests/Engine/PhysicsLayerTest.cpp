// The collision matrix: read from the layer settings, applied to solid
// contacts and triggers, and followed when an object changes layer.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Layers.h"
#include "Engine/PhysicsKit.h"

namespace lg::test {
namespace {

class PhysicsLayerTest : public PhysicsTest {};

TEST_F(PhysicsLayerTest, TheGameSettingsReadCleanly) {
    // Set up before the settings are read, since the reader reports its errors to the log.
    LogCapture log;
    CollisionMatrix m = CollisionMatrix::FromSettings();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    int ui = Layers::NameToLayer("UI");
    // A name that is not found must stop the test here, before the number is used as a row index.
    ASSERT_GE(ui, 0);
    // A row holds one bit per layer it collides with, so zero means none at all.
    EXPECT_EQ(m.Row(ui), 0u) << "UI touches nothing";
    EXPECT_TRUE(m.Collide(Layers::NameToLayer("Line"), Layers::NameToLayer("Prop")));
    EXPECT_EQ(Layers::NameToLayer("Not2Draw"), 9);
}

// Each case starts from a new matrix, in which all layers collide, and lists the pairs that must
// be apart after reading.
TEST_F(PhysicsLayerTest, ReadsPairsByNameNumberAndWildcard) {
    struct Case {
        const char* json;
        bool ok;
        // Ordered pairs, so that both directions can be checked: ["Line", "Prop"] has to separate
        // (3, 4) and (4, 3).
        std::vector<std::pair<int, int>> apart;
    };
    // The good rows cover names, numbers, a wildcard that includes the layer itself, and a missing
    // list. The bad ones cover an unknown name, a pair with one entry, layer 32 where 31 is the
    // last, and an object in place of the list.
    const Case cases[] = {
        {R"({"ignoredCollisions": [["Line", "Prop"], [7, 7]]})", true, {{3, 4}, {4, 3}, {7, 7}}},
        {R"({"ignoredCollisions": [["Player", "*"]]})", true, {{5, 0}, {0, 5}, {5, 31}, {5, 5}}},
        {R"({"names": []})", true, {}},
        {R"({"ignoredCollisions": [["Line", "Nowhere"]]})", false, {}},
        {R"({"ignoredCollisions": [["Line"]]})", false, {}},
        {R"({"ignoredCollisions": [["Line", 32]]})", false, {}},
        {R"({"ignoredCollisions": {"Line": "Prop"}})", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        CollisionMatrix m;
        std::string error;
        EXPECT_EQ(m.Read(nlohmann::json::parse(c.json), error), c.ok);
        // The error text is filled exactly when reading fails.
        EXPECT_EQ(error.empty(), c.ok);
        int apart = 0;
        // Counts separated pairs over the whole 32 by 32 table, so a failed read that had applied
        // some of its pairs would show.
        for (int a = 0; a < 32; ++a)
            for (int b = 0; b < 32; ++b) apart += m.Collide(a, b) ? 0 : 1;
        for (auto [a, b] : c.apart) EXPECT_FALSE(m.Collide(a, b)) << a << "," << b;
        if (!c.ok) {
            EXPECT_EQ(apart, 0) << "a bad list changes nothing";
        }
    }
}

TEST_F(PhysicsLayerTest, IgnoredLayersPassThroughEachOther) {
    const int ground = Layers::NameToLayer("Ground");
    const int prop = Layers::NameToLayer("Prop");
    const int player = Layers::NameToLayer("Player");
    // Only this one pair is turned off, so the hero on the Player layer serves as the control for
    // the rock.
    Physics().SetLayersCollide(prop, ground, false);
    MakeGround(0)->SetLayer(ground);
    SceneObject* rock = MakeBall({-2, 2});
    rock->SetLayer(prop);
    SceneObject* hero = MakeBall({2, 2});
    hero->SetLayer(player);
    Step(90);
    EXPECT_LT(rock->GetTransform().Position().y, -1.0f) << "a prop falls through the ground";
    EXPECT_NEAR(hero->GetTransform().Position().y, 0.5f, 0.05f) << "the player stands on it";

    // Triggers obey the matrix too.
    SceneObject* zone = MakeZone({2, 0.5f}, {2, 2});
    // The zone covers the spot where the hero already rests, so from here on the layers alone
    // decide whether it enters.
    zone->SetLayer(prop);
    auto* log = zone->AddComponent<ContactLog>();
    Physics().SetLayersCollide(prop, player, false);
    Step(5);
    EXPECT_EQ(log->triggerEnter, 0);

    // Changing layer at run time refilters at once.
    hero->SetLayer(ground);
    Step(5);
    EXPECT_EQ(log->triggerEnter, 0) << "Prop and Ground are apart";
    // Default is not kept apart from Prop, so the overlap that was ignored until now counts as one
    // entry.
    hero->SetLayer(Layers::NameToLayer("Default"));
    Step(5);
    EXPECT_EQ(log->triggerEnter, 1);
}

}  // namespace
}  // namespace lg::test
