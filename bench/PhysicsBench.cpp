// The cost of a physics frame in a typical level: a drawn line (one circle
// per point, 0.1 apart, 150 points, plus its edge), 50 props falling onto it
// and a ground. The same bodies stepped by bare Box2D in the same run give
// the yardstick for our overhead (target: at most 1.5 times the bare step).
//
// Each benchmark replays frames 60..360 of the scene, rebuilding it (with
// the clock stopped) each time round, so all three measure the same mix of
// falling, colliding and resting bodies.
//
// BM_DrawStroke measures a frame of drawing instead: the kinematic line
// gains a circle and an edge point, and the blocked-ground test (a circle
// cast with direction zero) runs, while the props wait (kinematic) for the
// line as they do in a level. Each round draws the 150 points anew.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/EdgeCollider2D.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace {

using namespace lg;

constexpr int kLinePoints = 150;
constexpr float kSpacing = 0.1f;
constexpr float kLineRadius = 0.05f;
constexpr int kProps = 50;
constexpr float kStep = 1.0f / 60.0f;
constexpr int kWarmUp = 60;
constexpr int kFramesPerScene = 300;

/// The scene's layout, shared by both builds.
Vec2 LinePoint(int i) {
    float x = -7.5f + kSpacing * float(i);
    return {x, 1.0f + 0.02f * x * x};  // a shallow bowl
}
Vec2 PropPlace(int i) {
    return {-6.0f + 1.3f * float(i % 10), 4.0f + 1.2f * float(i / 10)};
}
bool PropIsBox(int i) {
    return i % 2 == 0;
}

struct EngineScene {
    std::unique_ptr<World> world;
    PhysicsWorld* physics = nullptr;
    SceneObject* line = nullptr;
    EdgeCollider2D* edge = nullptr;
    int drawn = 0;

    explicit EngineScene(bool drawing = false) {
        world = std::make_unique<World>();
        physics = &world->System<PhysicsWorld>();
        SceneObject* ground = SceneObject::Create("Ground");
        ground->GetTransform().SetLocalPosition({0, -0.5f});
        ground->AddComponent<BoxCollider2D>()->SetSize({40, 1});

        line = SceneObject::Create("Line");
        auto* rb = line->AddComponent<Rigidbody2D>();
        edge = line->AddComponent<EdgeCollider2D>();
        edge->SetEdgeRadius(kLineRadius);
        edge->SetPoints({});
        if (drawing)
            rb->SetBodyType(BodyType2D::Kinematic);
        else
            while (drawn < kLinePoints) AddPoint();

        for (int i = 0; i < kProps; ++i) {
            SceneObject* prop = SceneObject::Create("Prop");
            prop->GetTransform().SetLocalPosition(PropPlace(i));
            prop->AddComponent<Rigidbody2D>()->SetBodyType(drawing ? BodyType2D::Kinematic
                                                                   : BodyType2D::Dynamic);
            if (PropIsBox(i))
                prop->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
            else
                prop->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
        }
    }

    /// What the line drawer does for each point of a stroke.
    void AddPoint() {
        Vec2 p = LinePoint(drawn++);
        auto* c = line->AddComponent<CircleCollider2D>();
        c->SetRadius(kLineRadius);
        c->SetOffset(p);
        edge->AddPoint(p);
    }
};

struct DrawingScene : EngineScene {
    DrawingScene() : EngineScene(true) {}
};

struct BareScene {
    b2World world{{0.0f, -9.81f}};

    BareScene() {
        b2BodyDef groundDef;
        groundDef.position.Set(0, -0.5f);
        b2PolygonShape groundBox;
        groundBox.SetAsBox(20, 0.5f);
        world.CreateBody(&groundDef)->CreateFixture(&Material(&groundBox));

        b2BodyDef lineDef;
        lineDef.type = b2_dynamicBody;
        lineDef.angularDamping = 0.05f;
        b2Body* line = world.CreateBody(&lineDef);
        for (int i = 0; i < kLinePoints; ++i) {
            b2CircleShape c;
            c.m_radius = kLineRadius;
            c.m_p.Set(LinePoint(i).x, LinePoint(i).y);
            line->CreateFixture(&Material(&c));
        }
        for (int i = 0; i + 1 < kLinePoints; ++i) {
            b2EdgeShape e;
            e.SetTwoSided({LinePoint(i).x, LinePoint(i).y},
                          {LinePoint(i + 1).x, LinePoint(i + 1).y});
            e.m_radius = kLineRadius;
            line->CreateFixture(&Material(&e));
        }
        for (int i = 0; i < kProps; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.angularDamping = 0.05f;
            def.position.Set(PropPlace(i).x, PropPlace(i).y);
            b2Body* b = world.CreateBody(&def);
            b2PolygonShape box;
            box.SetAsBox(0.25f, 0.25f);
            b2CircleShape ball;
            ball.m_radius = 0.25f;
            b->CreateFixture(PropIsBox(i) ? &Material(&box) : &Material(&ball));
        }
    }

    b2FixtureDef mDef;
    b2FixtureDef& Material(const b2Shape* shape) {
        mDef = b2FixtureDef{};
        mDef.shape = shape;
        mDef.density = 1.0f;
        mDef.friction = 0.4f;
        return mDef;
    }
};

/// Runs `frame` once per iteration over a scene rebuilt every `frames`.
template <typename Scene, typename Frame>
void Replay(benchmark::State& state, Frame frame, int warmUp = kWarmUp,
            int frames = kFramesPerScene) {
    Log::SetMinLevel(LogLevel::Warning);
    std::unique_ptr<Scene> scene;
    int left = 0;
    for (auto _ : state) {
        if (left == 0) {
            state.PauseTiming();
            scene.reset();
            scene = std::make_unique<Scene>();
            for (int i = 0; i < warmUp; ++i) frame(*scene);
            left = frames;
            state.ResumeTiming();
        }
        frame(*scene);
        --left;
    }
}

void BM_EngineFrame(benchmark::State& state) {
    Replay<EngineScene>(state, [](EngineScene& s) { s.world->Frame(kStep); });
}

void BM_PhysicsStep(benchmark::State& state) {
    Replay<EngineScene>(state, [](EngineScene& s) { s.physics->FixedStep(kStep); });
}

void BM_DrawStroke(benchmark::State& state) {
    Replay<DrawingScene>(
        state,
        [](DrawingScene& s) {
            RaycastHit2D hit;
            benchmark::DoNotOptimize(
                s.physics->CircleCast(LinePoint(s.drawn) + Vec2{0, 0.3f}, kLineRadius * 2 / 3, {},
                                      1, LayerMask{1u << 9}, QueryTriggers::Include, &hit));
            s.AddPoint();
            s.world->Frame(kStep);
        },
        0, kLinePoints);
}

void BM_BareBox2DStep(benchmark::State& state) {
    Replay<BareScene>(state, [](BareScene& s) { s.world.Step(kStep, 8, 3); });
}

BENCHMARK(BM_BareBox2DStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawStroke)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
