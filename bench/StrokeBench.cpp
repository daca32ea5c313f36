// The cost of ending a stroke of the longest length the drawer keeps: the
// release frame, in which the kinematic line of one circle per point and its
// edge turns into a dynamic body on the line layer (mass from every circle,
// refiltering, the first step with its colliders) and EndDraw is sent.
// Target: at most 1 ms.
//
// Each round draws the stroke anew through the real input path with the
// clock stopped, then times the release frame alone. This is the release in
// a bare scene; bench_level_figures times it inside the heaviest level.

#include <benchmark/benchmark.h>

#include <vector>

#include "Engine/Core/Layers.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/World.h"
#include "Engine/Input/ScriptedInput.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Template/Template.h"
#include "Game/Drawing/Line.h"
#include "Game/Drawing/LinesDrawer.h"
#include "Game/Drawing/StrokeReplay.h"
#include "support/LongestStroke.h"

namespace {

using namespace lg;

constexpr float kFrame = 1.0f / 60.0f;

void BM_EndLongestStroke(benchmark::State& state) {
    Log::SetMinLevel(LogLevel::Warning);
    Layers::ResetDefaults();
    World world;
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(6.4f);
    SceneObject* ground = SceneObject::Create("Ground");
    ground->SetLayer(Layers::NameToLayer("Ground"));
    ground->GetTransform().SetLocalPosition({0, -6});
    ground->AddComponent<BoxCollider2D>()->SetSize({8, 1});
    auto drawerTemplate = Resources::Load<Template>("Props/LinesDrawer");
    SceneObject* drawerObject = drawerTemplate ? drawerTemplate->Instantiate(nullptr) : nullptr;
    LinesDrawer* drawer = drawerObject ? drawerObject->GetComponent<LinesDrawer>() : nullptr;
    if (!drawer) {
        state.SkipWithError("no line drawer template");
        return;
    }
    auto script = StrokeReplay::ScriptFor(world);
    const std::vector<Vec2> points = bench::LongestStroke(*drawer);
    int kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        drawer->Clear();
        drawer->Init();
        world.Frame(kFrame);
        const int frames = StrokeReplay::Queue(*script, *camera, points);
        for (int i = 0; i < frames - 1; ++i) world.Frame(kFrame);
        state.ResumeTiming();
        world.Frame(kFrame);  // the release
        state.PauseTiming();
        if (drawer->HasKeptLine()) ++kept;
        state.ResumeTiming();
    }
    state.counters["points"] = double(points.size());
    state.counters["kept"] = double(kept) / double(state.iterations());
}
BENCHMARK(BM_EndLongestStroke)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
