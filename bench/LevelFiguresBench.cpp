// Figures of one level as the game plays it, headless, on the costliest to
// play and the slowest to place of the level templates that exist, chosen
// at run time by measure (support/LevelCost.h), not by object counts:
//
// - BM_HeaviestLevelFrame: a frame of physics and game logic (the world's
//   whole frame without drawing) on the heaviest level with the longest line
//   the drawer keeps, against a bare Box2D step of the same bodies. A round
//   measures the frames from the release until the level's verdict (won or
//   failed) or kFramesPerRound, whichever comes first, so every sample is the
//   level in play with that line. The engine's bodies are recorded before
//   each frame; after the round a bare copy takes one step from each record,
//   back to back (see support/BareBox2D.h). Targets: median and 99th
//   percentile at most 0.5 ms, the worst at most 2 ms, and at most 1.5
//   times the bare step.
// - BM_HeaviestLevelDraw: drawing that level's frame with the in-level
//   screen into the software device at the design resolution. Target: 4 ms.
// - BM_EndLongestStroke: the release frame of the longest stroke in that
//   level: the line's colliders become a dynamic body. Target: 1 ms.
// - BM_LargestLevelLoad: the runner placing the largest level: its row, a
//   template read from the file, instantiate, place (the props' templates
//   cached, as when levels follow each other). Target: median 5 ms. The
//   cold figure also reads every prop template and sprite anew.
//
// Each figure's median, 99th percentile and maximum over many samples (CPU
// time of the thread, so another process holding the core does not count)
// are put on the benchmark as counters.

#include <benchmark/benchmark.h>

#include <memory>

#include "Engine/Core/Resources.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Render/RenderSystem.h"
#include "Game/Drawing/Line.h"
#include "Game/Drawing/LinesDrawer.h"
#include "support/BareBox2D.h"
#include "support/BenchGame.h"
#include "support/LevelCatalog.h"
#include "support/LevelCost.h"
#include "support/Samples.h"

namespace lg::bench {
namespace {

constexpr float kStep = 1.0f / 60.0f;
/// Frames measured at most after the release: the line falls, lands and the props wake.
constexpr int kFramesPerRound = 240;
/// Level numbers: 1 the heaviest, 2 the largest, 3 on copies of the largest.
constexpr int kHeaviestNumber = 1;
constexpr int kLargestNumber = 2;
constexpr int kFirstLargestCopy = 3;
constexpr int kLevelRows = 80;

struct Levels {
    std::unique_ptr<BenchGame> game;
    LevelEntry heaviest;  // the costliest to play, by measure
    LevelEntry largest;   // the slowest to place, by measure
    LevelCost heaviestCost, largestCost;
    std::string failure;

    static Levels& Get() {
        static Levels levels;
        return levels;
    }

private:
    Levels() {
        // Chosen by what they cost, measured, not by what they hold.
        const std::vector<LevelCost> costs = MeasureLevels(LevelFiles());
        const LevelCost* costliest = Costliest(costs);
        const LevelCost* slowest = SlowestToPlace(costs);
        game = std::make_unique<BenchGame>();
        if (!game->Ready()) {
            failure = game->Failure();
            return;
        }
        if (!costliest || !slowest) {
            failure = "no level template could be placed and played";
            return;
        }
        heaviestCost = *costliest;
        largestCost = *slowest;
        const std::vector<LevelEntry> all = CatalogLevels();
        game->Frame();  // releases the counted copies
        for (const LevelEntry& e : all) {
            if (e.file == costliest->file) heaviest = e;
            if (e.file == slowest->file) largest = e;
        }
        heaviest.file = costliest->file, heaviest.name = costliest->name;
        largest.file = slowest->file, largest.name = slowest->name;
        std::vector<std::filesystem::path> files{heaviest.file, largest.file};
        for (int n = kFirstLargestCopy; n <= kLevelRows; ++n) files.push_back(largest.file);
        game->UseLevels(files);
    }
};

/// The level's name and size on the benchmark's line.
void Describe(benchmark::State& state, const LevelEntry& level) {
    state.SetLabel(level.name);
    state.counters["objects"] = level.objects;
    state.counters["rigidbodies"] = level.rigidbodies;
    state.counters["colliders"] = level.colliders;
}

/// The game with the heaviest level placed and the longest line drawn; null after a skip.
BenchGame* PlayHeaviest(benchmark::State& state, bool release = true) {
    Levels& levels = Levels::Get();
    if (!levels.failure.empty()) {
        state.SkipWithError(levels.failure.c_str());
        return nullptr;
    }
    BenchGame& game = *levels.game;
    if (!game.PlaceLevel(kHeaviestNumber)) {
        state.SkipWithError("the heaviest level was not placed");
        return nullptr;
    }
    const bool drawn = release ? game.DrawLongestStroke() : game.DrawLongestStrokeUpToRelease() != 0;
    if (!drawn) {
        state.SkipWithError("no clear place for the longest line");
        return nullptr;
    }
    return &game;
}

void BM_HeaviestLevelFrame(benchmark::State& state) {
    Samples engine, bare;
    double steps = 0, frames = 0;
    BareBox2D copy;
    std::vector<PhysicsRecord> records;
    for (auto _ : state) {
        BenchGame* game = PlayHeaviest(state);
        if (!game) return;
        PhysicsWorld& physics = game->GetWorld().System<PhysicsWorld>();
        physics.Sync();
        const uint64_t stepsBefore = physics.StepCount();
        game->ClearVerdict();
        records.clear();
        records.push_back(Take(physics));
        int measured = 0;
        while (measured < kFramesPerRound && !game->VerdictSent()) {
            engine.Add(CpuMs([&] { game->Frame(); }));
            ++measured;
            records.push_back(Take(physics, &records.back()));
        }
        steps += double(physics.StepCount() - stepsBefore);
        frames += measured;
        // The copy's first step makes the contacts the engine already has;
        // every timed step then starts where the engine's did.
        copy = BareBox2D{};
        copy.Follow(records.front());
        copy.Step(kStep);
        for (int i = 0; i < measured; ++i) {
            copy.Follow(records[size_t(i)]);
            bare.Add(CpuMs([&] { copy.Step(kStep); }));
        }
    }
    Describe(state, Levels::Get().heaviest);
    engine.Report(state, "frame");
    bare.Report(state, "bare_step");
    state.counters["ratio"] = bare.Median() > 0 ? engine.Median() / bare.Median() : 0;
    state.counters["steps_per_frame"] = frames > 0 ? steps / frames : 0;
    state.counters["frames_per_round"] = state.iterations() > 0 ? frames / double(state.iterations()) : 0;
    state.counters["bodies"] = copy.bodies;
    state.counters["fixtures"] = copy.fixtures;
    state.counters["joints"] = copy.joints;
    state.counters["not_copied"] = copy.skipped;
}
BENCHMARK(BM_HeaviestLevelFrame)->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_HeaviestLevelDraw(benchmark::State& state) {
    Samples draw;
    // As in a window: the device is there before the level loads, and the
    // frames between the load and the first draw (the line being drawn)
    // leave it the idle time of frames paced to 60 per second, in which the
    // sprites the load listed are rasterised.
    if (Levels::Get().game) Levels::Get().game->GetWorld().System<RenderSystem>().Device();
    for (auto _ : state) {
        if (Levels::Get().game) Levels::Get().game->SetPaced(true);
        BenchGame* game = PlayHeaviest(state);
        if (!game) return;
        game->SetPaced(false);
        RenderSystem& render = game->GetWorld().System<RenderSystem>();
        for (int i = 0; i < 60; ++i) {
            game->Frame();
            bool drawn = false;
            draw.Add(CpuMs([&] { drawn = render.DrawFrame(); }));
            if (!drawn) {
                state.SkipWithError("no software device");
                return;
            }
        }
    }
    Describe(state, Levels::Get().heaviest);
    draw.Report(state, "draw");
}
BENCHMARK(BM_HeaviestLevelDraw)->Iterations(4)->Unit(benchmark::kMillisecond);

void BM_EndLongestStroke(benchmark::State& state) {
    Samples release;
    int kept = 0, points = 0;
    for (auto _ : state) {
        BenchGame* game = PlayHeaviest(state, false);
        if (!game) return;
        release.Add(CpuMs([&] { game->Frame(); }));
        LinesDrawer* drawer = game->Drawer();
        if (drawer && drawer->HasKeptLine()) {
            ++kept;
            if (Line* line = drawer->FirstLine()) points = line->pointsCount;
        }
    }
    Describe(state, Levels::Get().heaviest);
    release.Report(state, "release");
    state.counters["kept"] = double(kept) / double(state.iterations());
    state.counters["points"] = points;
}
BENCHMARK(BM_EndLongestStroke)->Iterations(30)->Unit(benchmark::kMillisecond);

void BM_LargestLevelLoad(benchmark::State& state) {
    Levels& levels = Levels::Get();
    if (!levels.failure.empty()) {
        state.SkipWithError(levels.failure.c_str());
        return;
    }
    BenchGame& game = *levels.game;
    Samples fresh, cold;
    int next = kFirstLargestCopy;
    for (auto _ : state) {
        // Everything read anew: the first level after start-up.
        Resources::ClearCache();
        bool placed = false;
        cold.Add(CpuMs([&] { placed = game.PlaceLevel(kLargestNumber); }));
        game.Frame();
        // The level's own template read anew, its props' templates cached.
        if (next > kLevelRows) next = kFirstLargestCopy;
        fresh.Add(CpuMs([&] { placed = game.PlaceLevel(next++) && placed; }));
        game.Frame();
        if (!placed) {
            state.SkipWithError("the largest level was not placed");
            return;
        }
    }
    Describe(state, levels.largest);
    state.counters["bytes"] = double(levels.largest.bytes);
    fresh.Report(state, "load");
    cold.Report(state, "cold_load");
}
BENCHMARK(BM_LargestLevelLoad)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lg::bench

BENCHMARK_MAIN();
