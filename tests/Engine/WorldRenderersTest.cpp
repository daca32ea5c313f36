// Gradients as templates write them, the line renderer's positions and
// spaces, and the particle system's emission, life and determinism.

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Gradient.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/TextMesh.h"
#include "Engine/Render/Viewport.h"
#include "Engine/Render/WorldRenderLayer.h"
#include "Engine/Render/Camera.h"
#include "support/RenderFixture.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// Checks gradients, lines, particles and world text against values that can be worked out by hand.
// Gradient tests parse JSON through the field codec and either evaluate the result or expect the
// codec's exception, which this helper lets pass to the caller. The other tests attach a renderer
// to an object in a fresh world and read back its positions, particles or draw commands. Particle
// tests start from a stopped system with known settings and mostly advance time by hand, so the
// counts are exact.
Gradient ReadGradient(const char* json) {
    Gradient g;
    LoadContext ctx;
    ctx.source = "test";
    FieldCodec<Gradient>::Read(Json::parse(json), g, ctx);
    return g;
}

TEST(GradientField, ReadsTheWrittenForms) {
    struct Case {
        const char* json;
        float t;
        Color expected;
    };
    // A lone colour holds at any time, and a missing alpha reads as 1. Listed colours are spread
    // evenly over 0 to 1: three of them sit at 0, 0.5 and 1, so 0.75 is halfway from green to
    // blue. Alpha is blended like the other channels.
    const Case cases[] = {
        {R"("#ff0000")", 0.7f, {1, 0, 0, 1}},
        {R"([1, 0.5, 0])", 0.3f, {1, 0.5f, 0, 1}},
        {R"(["#f00", "#00f"])", 0.5f, {0.5f, 0, 0.5f, 1}},
        {R"(["#f00", "#0f0", "#00f"])", 0.75f, {0, 0.5f, 0.5f, 1}},
        {R"({"keys": [[0, "#fff"], [1, "#000"]]})", 0.25f, {0.75f, 0.75f, 0.75f, 1}},
        {R"({"keys": [[1, "#000"], [0.5, "#fff"]]})", 0.2f, {1, 1, 1, 1}},  // sorted; flat before the first key
        {R"({"keys": [[0, "#ffffff00"], [1, "#ffffffff"]]})", 0.5f, {1, 1, 1, 0.5f}},
    };
    for (const Case& c : cases) {
        Color got = ReadGradient(c.json).Evaluate(c.t);
        EXPECT_TRUE(Near(got, c.expected, 0.01f)) << c.json << " at " << c.t << ": " << Describe(got);
    }
}

TEST(GradientField, RefusesMalformedGradientsClearly) {
    // The second string is a fragment the error text must contain, so the wording around it may
    // change freely.
    const std::pair<const char*, const char*> cases[] = {
        {"[]", "at least one colour"},
        {R"({"keys": [[2, "#fff"]]})", "from 0 to 1"},
        {R"({"stops": []})", "unknown gradient key 'stops'"},
        {R"({"keys": [["#fff"]]})", "[time, colour]"},
        {"42", "expected a gradient"},
        {R"(["#ggg"])", "expected a colour"},
    };
    for (auto [json, message] : cases) {
        try {
            ReadGradient(json);
            // Reached when nothing was thrown. The loop goes on after a failure, so one run
            // reports all the bad rows.
            ADD_FAILURE() << json << " was accepted";
        } catch (const TemplateError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << json << ": " << e.what();
        }
    }
}

class LineRendererTest : public WorldTest {};

TEST_F(LineRendererTest, LocalPositionsFollowTheObject) {
    SceneObject* o = SceneObject::Create("Line");
    o->GetTransform().SetPosition({1, 1});
    o->GetTransform().SetRotation(90);
    auto* line = o->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0}, {1, 0}});
    line->SetUseWorldSpace(false);
    std::vector<Vec2> world = line->WorldPositions();
    ASSERT_EQ(world.size(), 2u);
    EXPECT_NEAR(world[1].x, 1, 1e-5f);
    // The quarter turn takes (1, 0) to (0, 1), and the object's position (1, 1) is added after it,
    // giving (1, 2).
    EXPECT_NEAR(world[1].y, 2, 1e-5f);
    line->SetUseWorldSpace(true);
    // The same stored point now comes back untouched by the object's transform.
    EXPECT_EQ(line->WorldPositions()[1], (Vec2{1, 0}));
}

TEST_F(LineRendererTest, PositionCountGrowsWithTheLastPosition) {
    auto* line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    EXPECT_EQ(line->GetPosition(1), (Vec2{}));
    line->SetPosition(1, {3, 4});
    line->SetPositionCount(4);
    // The two new slots copy the last position, (3, 4), where the first two began at zero because
    // there was nothing to copy.
    EXPECT_EQ(line->GetPosition(3), (Vec2{3, 4}));
    line->SetPosition(9, {1, 1});  // out of range: ignored
    // Reading past the end gives a zero vector instead of failing.
    EXPECT_EQ(line->GetPosition(9), (Vec2{}));
    line->SetPositionCount(0);
    EXPECT_EQ(line->PositionCount(), 0);
}

class ParticleTest : public WorldTest {
protected:
    // Gives a quiet starting point: with no rate and a lifetime of exactly one second, any
    // particle counted later comes from what the test itself sets.
    ParticleSystem* Make() {
        auto* p = SceneObject::Create("Fx")->AddComponent<ParticleSystem>();
        p->Stop();  // it played on awake, with the defaults
        p->mRate = 0;
        p->mLifetime = {1, 1};
        return p;
    }
};

TEST_F(ParticleTest, BurstsAndRateEmitOnTime) {
    ParticleSystem* p = Make();
    // Each burst is a time in seconds and a count.
    p->mBursts = {{0, 20}, {0.5f, 5}};
    p->mRate = 10;
    p->mLooping = false;
    p->mDuration = 2;
    p->Play();
    EXPECT_EQ(p->ParticleCount(), 20) << "the burst at 0 fires on Play";
    p->Simulate(0.5f);
    // The 20 from the start, the 5 of the burst falling exactly at 0.5 s, and 10 a second for half
    // a second.
    EXPECT_EQ(p->ParticleCount(), 20 + 5 + 5);
    p->Simulate(0.6f);  // the first burst dies at 1 s
    // At 1.1 s the second burst's 5 are still flying, along with 5 rate particles from the first
    // step and 10 x 0.6 = 6 from this one.
    EXPECT_EQ(p->ParticleCount(), 5 + 5 + 6);
    p->Simulate(1.0f);  // past the duration: emission ends
    EXPECT_FALSE(p->IsPlaying());
    int left = p->ParticleCount();
    p->Simulate(1.0f);
    EXPECT_LT(p->ParticleCount(), left);
    p->Simulate(1.0f);
    // Emission ended at 2 s and a particle lives for one second, so at 4.1 s none can be left.
    EXPECT_FALSE(p->IsAlive());
}

TEST_F(ParticleTest, LoopingBurstsFireEveryCycle) {
    ParticleSystem* p = Make();
    p->mBursts = {{0, 3}};
    p->mDuration = 0.5f;
    p->mLifetime = {10, 10};
    p->Play();
    p->Simulate(1.25f);  // cycles start at 0, 0.5 and 1.0
    // One long step has to fire the burst of each cycle it crosses, 3 x 3. Looping is left at its
    // default, and the ten-second life keeps any from dying before the count.
    EXPECT_EQ(p->ParticleCount(), 9);
}

TEST_F(ParticleTest, StopKeepsFlyingParticlesClearRemovesThem) {
    ParticleSystem* p = Make();
    p->mRate = 100;
    p->Play();
    p->Simulate(0.1f);
    int n = p->ParticleCount();
    EXPECT_EQ(n, 10);
    p->Stop();
    p->Simulate(0.1f);
    // At 0.2 s no particle has reached its one-second life, so an equal count means that none was
    // emitted and none removed.
    EXPECT_EQ(p->ParticleCount(), n);
    p->Clear();
    EXPECT_EQ(p->ParticleCount(), 0);
    p->Restart();
    EXPECT_TRUE(p->IsPlaying());
}

TEST_F(ParticleTest, GravityPullsAndTheSameSeedRepeats) {
    ParticleSystem* a = Make();
    a->mGravity = {0, -10};
    a->mSpeed = {0, 0};
    // Emitting directly works on a stopped system.
    a->Emit(1);
    a->Simulate(0.5f);
    // Free fall for half a second is 0.5 x 10 x 0.25 = 1.25 units. The looser bound leaves room
    // for how the step is integrated.
    EXPECT_LT(a->Particles()[0].position.y, -1.0f);

    ParticleSystem* b = Make();
    ParticleSystem* c = Make();
    b->mSpread = c->mSpread = 360;
    b->mSpeed = c->mSpeed = {1, 3};
    b->Emit(5);
    c->Emit(5);
    // Neither system is given a seed, so both use the default one. Exact equality holds because
    // each draws its own random sequence: a shared one would give the second system different
    // numbers.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(b->Particles()[size_t(i)].velocity, c->Particles()[size_t(i)].velocity);
}

TEST_F(ParticleTest, PlayOnAwakeStartsWithTheObjectAndTheFrameAdvancesIt) {
    SceneObject* o = SceneObject::Create("Fx");
    // Switched off before the component is added, since on an active object it would start playing
    // at once.
    o->SetActive(false);
    auto* p = o->AddComponent<ParticleSystem>();
    p->mRate = 60;
    EXPECT_FALSE(p->IsPlaying());
    o->SetActive(true);
    EXPECT_TRUE(p->IsPlaying());
    Step(30);
    // Thirty frames at 60 a second are half a second, and a rate of 60 yields 30 in that time.
    EXPECT_EQ(p->ParticleCount(), 30);
}

class TextMeshTest : public WorldTest {};

TEST_F(TextMeshTest, DrawsAtItsObjectThroughTheCameraSizedInWorldUnits) {
    GetWorld().System<Screen>().SetWindowSize({720, 1280});
    SceneObject::Create("Camera")->AddComponent<Camera>();  // 5 units up: 128 pixels a unit
    SceneObject* o = SceneObject::Create("Label");
    o->GetTransform().SetPosition({1, 2});
    o->GetTransform().SetLocalScale(2.0f);
    auto* mesh = o->AddComponent<TextMesh>();
    mesh->SetText("12");
    mesh->SetSize(0.25f);
    mesh->SetAnchor(TextAlign::UpperLeft);
    mesh->SetLanguage("ko");
    DrawList list;
    GetWorld().System<WorldRenderLayer>().BuildDrawList(list);
    // Points into the list's own storage, so it must not be used once the list is cleared below.
    const DrawCommand* text = nullptr;
    for (const DrawCommand& c : list.Commands())
        if (c.kind == DrawCommand::Kind::Text) text = &c;
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "12");
    // One unit right of and two above the window's centre (360, 640), at 128 pixels a unit. The
    // rectangle has no size because it marks a point, not a box.
    EXPECT_EQ(text->rect, (Rect{360 + 128, 640 - 256, 0, 0})) << "the anchor, where the alignment places the text";
    // The object's scale counts as well: 0.25 x 2 x 128 = 64 pixels.
    EXPECT_FLOAT_EQ(text->style.size, 0.25f * 2 * 128);
    EXPECT_EQ(text->style.align, TextAlign::UpperLeft);
    EXPECT_EQ(text->style.language, "ko");

    // Works out at 0.001 x 2 x 128 = 0.256 pixels.
    mesh->SetSize(0.001f);  // below a pixel: nothing to read, nothing drawn
    // Emptied first so that the text command from the first build cannot be mistaken for a new
    // one.
    list.Clear();
    GetWorld().System<WorldRenderLayer>().BuildDrawList(list);
    for (const DrawCommand& c : list.Commands()) EXPECT_NE(c.kind, DrawCommand::Kind::Text);
}

}  // namespace
}  // namespace lg::test
