// Costs of the drawing path: building a long drawn stroke's mesh, measuring
// text (cached and not), and drawing a small scene into the software device.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/ShapeRenderer.h"
#include "Engine/Render/StrokeMesh.h"
#include "Engine/RenderBackend/RenderDevice.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Text/TextStyle.h"

namespace lg {
namespace {

std::vector<StrokePoint> Wave(int n) {
    std::vector<StrokePoint> points;
    for (int i = 0; i < n; ++i)
        points.push_back({{float(i) * 1.2f, 600 + 200 * std::sin(float(i) * 0.05f)}, 20, Color::White()});
    return points;
}

// A stroke as long as a player draws: a few hundred points.
void BM_BuildStroke(benchmark::State& state) {
    std::vector<StrokePoint> points = Wave(int(state.range(0)));
    std::vector<Vertex> v;
    std::vector<int> idx;
    for (auto _ : state) {
        v.clear();
        idx.clear();
        BuildStroke(points, v, idx);
        benchmark::DoNotOptimize(idx.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildStroke)->Arg(100)->Arg(600);

void BM_MeasureTextCached(benchmark::State& state) {
    TextStyle style;
    for (auto _ : state) benchmark::DoNotOptimize(TextMetrics::Measure(style, "Level 12: Keep him safe"));
}
BENCHMARK(BM_MeasureTextCached);

TextStyle Styled(std::string language) {
    TextStyle s;
    s.language = std::move(language);
    return s;
}

// Best fit tries sizes one after another: each is a fresh layout.
void BM_MeasureTextFresh(benchmark::State& state) {
    const bool chinese = state.range(0) != 0;
    const TextStyle style = Styled(chinese ? "zh" : "en");
    const char* text = chinese ? "画一条线，保护他的安全" : "Draw one line and keep him safe";
    for (auto _ : state) {
        state.PauseTiming();
        TextLayouts::ClearCache();
        state.ResumeTiming();
        benchmark::DoNotOptimize(TextMetrics::Measure(style, text, 300));
    }
}
BENCHMARK(BM_MeasureTextFresh)->Arg(0)->Arg(1);

// One headless screenshot's drawing: 50 shapes and a 300-point line.
void BM_DrawFrame(benchmark::State& state) {
    World world;
    auto device = CreateSoftwareRenderDevice({720, 1280});
    RenderSystem& render = world.System<RenderSystem>();
    render.SetDevice(device.get());
    SceneObject::Create("Camera")->AddComponent<Camera>()->SetOrthographicSize(6.4f);
    for (int i = 0; i < 50; ++i) {
        SceneObject* o = SceneObject::Create("Shape");
        o->GetTransform().SetPosition({float(i % 7) - 3, float(i / 7) - 3});
        auto* s = o->AddComponent<ShapeRenderer>();
        s->mShape = i % 2 ? ShapeKind::Circle : ShapeKind::Box;
        s->mSize = {0.6f, 0.6f};
        s->mRadius = 0.3f;
    }
    auto* line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
    for (int i = 0; i < 300; ++i) line->AddPosition({float(i) * 0.02f - 3, std::sin(float(i) * 0.05f)});
    for (auto _ : state) benchmark::DoNotOptimize(render.DrawFrame());
    render.SetDevice(nullptr);
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lg

BENCHMARK_MAIN();
