// The worst frame with any line: every level, many line shapes.
//
// BM_EveryLevelLines places each level in turn and draws, through the real
// input path, the longest line the drawer keeps, lines across the screen, a
// diagonal, a spiral, scribbles, careless strokes from a fixed seed
// (support/LineShapes.h), the level statistics tool's careless strokes
// (dots, short and long lines, lines across, arcs, scribbles, begun at
// different moments: tools/levelstats/CarelessStrokes.h) and the level's hint. Every frame from the press
// until the verdict (or kFramesAfterRelease after the release) is timed:
// the world's whole frame, physics and game logic, no drawing. The release
// frame, where the line turns dynamic and pairs with everything near it, is
// one of them.
//
// Judged on the worst case: the 99th percentile of the worst level and the
// maximum over all frames of all levels (targets 0.5 ms and 2 ms), timed in
// CPU time of the thread; Box2D's own step is reported beside them. The per-level table (the
// worst shape, its p99 and maximum, the most Box2D contacts seen) is printed
// after the run; LG_SWEEP_LEVELS="29,50" limits the run to those levels.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Render/Camera.h"
#include "Game/Drawing/LinesDrawer.h"
#include "Game/Autoplay/StrokePath.h"
#include "Game/Hint/LevelTipConfig.h"
#include "Game/Hint/LevelTipManager.h"
#include "support/BenchGame.h"
#include "support/LevelCatalog.h"
#include "support/LineShapes.h"
#include "support/Samples.h"
#include "tools/levelstats/CarelessStrokes.h"

namespace lg::bench {
namespace {

constexpr int kFramesAfterRelease = 240;
constexpr uint32_t kSeed = 26;
/// The level statistics tool's careless strokes drawn on each level as well.
constexpr int kCarelessStrokes = 12;

std::set<int> ChosenLevels(int count) {
    std::set<int> chosen;
    if (const char* list = std::getenv("LG_SWEEP_LEVELS")) {
        std::stringstream in(list);
        std::string item;
        while (std::getline(in, item, ','))
            if (!item.empty()) chosen.insert(std::atoi(item.c_str()));
    }
    if (chosen.empty())
        for (int n = 1; n <= count; ++n) chosen.insert(n);
    return chosen;
}

struct LevelRow {
    std::string name;
    Samples frames;
    std::string worstShape;
    double worstMs = 0;
    int lines = 0;
    int mostContacts = 0;
};

ViewBox View(const Camera& camera) {
    const Vec2 a = camera.DesignToWorldPoint({0, 0}), b = camera.DesignToWorldPoint({720, 1280});
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

void BM_EveryLevelLines(benchmark::State& state) {
    const std::vector<std::filesystem::path> files = LevelFiles();
    // A verdict leads on to screens and scenes of its own; a game that has
    // left the level is started anew.
    std::unique_ptr<BenchGame> game;
    auto ready = [&]() -> BenchGame* {
        if (game && game->InGame()) return game.get();
        game.reset();
        game = std::make_unique<BenchGame>();
        if (!game->Ready()) return nullptr;
        game->UseLevels(files);
        return game.get();
    };
    if (!ready()) {
        state.SkipWithError(game->Failure().c_str());
        return;
    }
    LevelTipConfig hints = LevelTipConfig::Load(LevelTipManager::kDefaultAsset);
    Samples all, boxSteps;
    std::vector<LevelRow> rows;
    for (auto _ : state) {
        for (int number : ChosenLevels(int(files.size()))) {
            if (number < 1 || number > int(files.size())) continue;
            LevelRow& row = rows.emplace_back();
            row.name = files[size_t(number - 1)].stem().string();
            std::vector<LineShape> shapes;
            if (!ready() || !game->PlaceLevel(number)) continue;
            game->Frame();
            LinesDrawer* drawer = game->Drawer();
            const Camera* camera = Camera::Main();
            if (!drawer || !camera) continue;
            shapes.push_back({"longest", {}});
            LvTipCfg hint;
            if (hints.GetLvCfg(row.name, hint)) {
                LineShape& h = shapes.emplace_back(LineShape{"hint", {}});
                for (const Vec3& p : hint.linePoints) h.waypoints.push_back(p.XY());
            }
            for (LineShape& s : SweepShapes(View(*camera), drawer->MaxLength, kSeed + uint32_t(number)))
                shapes.push_back(std::move(s));
            levelstats::StrokeRandom random(levelstats::LevelSeed(kSeed, number));
            for (int k = 0; k < kCarelessStrokes; ++k) {
                levelstats::CarelessStroke stroke = levelstats::NextCarelessStroke(random);
                shapes.push_back({fmt::format("stats_{}_{}", levelstats::ShapeName(stroke.shape), k),
                                  std::move(stroke.waypoints), stroke.waitFrames});
            }
            const float spacing = drawer->linePointsMinDistance;
            for (const LineShape& shape : shapes) {
                if (!ready() || !game->PlaceLevel(number)) break;
                std::vector<Vec2> points;
                if (shape.name == "longest") {
                    points = game->LongestClearStroke();
                } else {
                    game->Frames(1 + shape.waitFrames);
                    points = StrokePath::DrawerPoints(shape.waypoints, spacing);
                }
                if (points.empty()) continue;
                game->ClearVerdict();
                PhysicsWorld& physics = game->GetWorld().System<PhysicsWorld>();
                Samples frames;
                int contacts = 0;
                Samples& steps = boxSteps;
                auto timed = [&] {
                    const double ms = CpuMs([&] { game->Frame(); });
                    if (std::getenv("LG_SWEEP_TRACE") && ms > std::atof(std::getenv("LG_SWEEP_TRACE"))) {
                        const b2Profile& pr = physics.Box2DWorld().GetProfile();
                        fmt::print(stderr, "{} {} frame {}{}: {:.3f} ms, {} contacts; step {:.3f} collide {:.3f} solve {:.3f} toi {:.3f}\n", row.name, shape.name,
                                   frames.Count(), game->VerdictSent() ? " (verdict)" : "", ms, physics.Box2DWorld().GetContactCount(), pr.step, pr.collide, pr.solve, pr.solveTOI);
                        std::map<std::string, std::pair<int, int>> pairs;
                        for (const b2Contact* c = physics.Box2DWorld().GetContactList(); c; c = c->GetNext()) {
                            auto name = [](const b2Fixture* f) {
                                const PhysicsBody* b = PhysicsWorld::BodyOf(*f->GetBody());
                                return fmt::format("{}({})", b && b->object ? b->object->Name() : "?",
                                                   int(f->GetBody()->GetType()));
                            };
                            if (c->IsTouching()) {
                                b2WorldManifold wm;
                                c->GetWorldManifold(&wm);
                                for (int k = 0; k < c->GetManifold()->pointCount; ++k)
                                    if (wm.separations[k] < -0.008f)
                                        fmt::print(stderr, "   deep {} - {}: {:.4f} shapes {} {} bullet {} {}\n", name(c->GetFixtureA()),
                                                   name(c->GetFixtureB()), wm.separations[k], int(c->GetFixtureA()->GetType()),
                                                   int(c->GetFixtureB()->GetType()), c->GetFixtureA()->GetBody()->IsBullet(), c->GetFixtureB()->GetBody()->IsBullet());
                            }
                            auto& n = pairs[name(c->GetFixtureA()) + " - " + name(c->GetFixtureB())];
                            ++n.first;
                            n.second += c->IsTouching();
                        }
                        for (auto& [k, v] : pairs) fmt::print(stderr, "   {} : {} ({} touching)\n", k, v.first, v.second);
                        for (const b2Body* b = physics.Box2DWorld().GetBodyList(); b; b = b->GetNext()) {
                            int kinds[4] = {0, 0, 0, 0};
                            for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++kinds[f->GetType()];
                            const PhysicsBody* pb = PhysicsWorld::BodyOf(*b);
                            fmt::print(stderr, "   body {}: circles {} edges {} polygons {}\n",
                                       pb && pb->object ? pb->object->Name() : "?", kinds[0], kinds[1], kinds[2]);
                        }
                    }
                    frames.Add(ms);
                    steps.Add(physics.Box2DWorld().GetProfile().step);
                    contacts = std::max(contacts, physics.Box2DWorld().GetContactCount());
                };
                const int strokeFrames = game->QueueStroke(points);
                for (int i = 0; i < strokeFrames; ++i) timed();
                if (game->Drawer() && game->Drawer()->HasKeptLine()) {
                    ++row.lines;
                    for (int i = 0; i < kFramesAfterRelease && !game->VerdictSent(); ++i) timed();
                }
                for (double ms : frames.Values()) row.frames.Add(ms), all.Add(ms);
                row.mostContacts = std::max(row.mostContacts, contacts);
                if (frames.Max() > row.worstMs) row.worstMs = frames.Max(), row.worstShape = shape.name;
            }
        }
    }
    const LevelRow* worst = nullptr;
    std::string table = "| level | lines | frames | median ms | p99 ms | max ms | worst shape | most contacts |\n"
                        "|---|---|---|---|---|---|---|---|\n";
    for (const LevelRow& r : rows) {
        if (!worst || r.worstMs > worst->worstMs) worst = &r;
        table += fmt::format("| {} | {} | {} | {:.3f} | {:.3f} | {:.3f} | {} | {} |\n", r.name, r.lines,
                             r.frames.Count(), r.frames.Median(), r.frames.Quantile(0.99), r.frames.Max(),
                             r.worstShape, r.mostContacts);
    }
    fmt::print("{}", table);
    const LevelRow* worstP99Row = nullptr;
    for (const LevelRow& r : rows)
        if (!worstP99Row || r.frames.Quantile(0.99) > worstP99Row->frames.Quantile(0.99)) worstP99Row = &r;
    if (worst && worstP99Row) state.SetLabel(fmt::format("p99 {}, max {}", worstP99Row->name, worst->name));
    state.counters["levels"] = double(rows.size());
    state.counters["frames"] = double(all.Count());
    state.counters["frame_median_ms"] = all.Median();
    state.counters["frame_p99_ms"] = all.Quantile(0.99);
    state.counters["frame_max_ms"] = all.Max();
    double worstP99 = 0;
    for (const LevelRow& r : rows) worstP99 = std::max(worstP99, r.frames.Quantile(0.99));
    state.counters["worst_level_p99_ms"] = worstP99;
    // Box2D's own step within those frames (its timer: wall clock).
    state.counters["box2d_step_p99_ms"] = boxSteps.Quantile(0.99);
    state.counters["box2d_step_max_ms"] = boxSteps.Max();
}
BENCHMARK(BM_EveryLevelLines)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lg::bench

BENCHMARK_MAIN();
