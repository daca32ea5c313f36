#include "tools/levelstats/LevelStats.h"

#include <algorithm>
#include <ctime>

#include "Engine/Core/World.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Game/Autoplay/StrokePath.h"
#include "tools/hintfinder/HintSearch.h"
#include "tools/hintfinder/LevelTrials.h"

namespace lg::levelstats {
namespace {

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

}  // namespace

std::vector<int> LateMoments(int step, int last) {
    std::vector<int> moments{0};
    if (step < 1) return moments;
    for (int frame = step; frame <= last; frame += step) moments.push_back(frame);
    return moments;
}

LevelStatsRow MeasureLevel(int level, const StatsOptions& options) {
    LevelStatsRow row;
    row.level = level;
    hintfinder::LevelTrials trials(level);
    if (!trials.Ready()) {
        row.error = trials.Error();
        return row;
    }
    row.name = trials.LevelName();
    // The step's own clock runs on while the machine runs someone else; the
    // frame's processor time does not, but holds more than the step. Each is
    // at least the step's own work, so the smaller of the two is the
    // nearest to it.
    double lastCpu = ThreadCpuSeconds();
    trials.SetAfterFrame([&row, &lastCpu] {
        const double cpu = ThreadCpuSeconds();
        const double frame = cpu - lastCpu;
        lastCpu = cpu;
        if (World* world = World::Current()) {
            const double step = std::min(world->System<PhysicsWorld>().LastStepSeconds(), frame);
            row.slowestStepMs = std::max(row.slowestStepMs, step * 1000.0);
        }
    });

    // The hint first, on the level as the game first places it.
    const std::vector<Vec2> hint = trials.HintPoints();
    if (hint.empty()) {
        row.error = "no hint record named " + row.name;
        return row;
    }
    const LevelResult byHint = trials.Attempt(hint, 0, nullptr);
    row.hintWon = byHint.Won();
    row.hintFrames = byHint.framesToVerdict;

    // A player may trace the hand at any moment: every phase of the props must let the hint win.
    for (int frame : LateMoments(options.lateStep, options.lateLastFrame)) {
        const bool won = frame == 0 ? byHint.Won() : trials.Attempt(hint, frame, nullptr).Won();
        ++row.latePlayed;
        if (won) ++row.lateWon;
        else row.lateLost.push_back(frame);
    }

    if (std::optional<AutoplayVerdict> idle = trials.Idle(options.idleFrames)) row.idleVerdict = VerdictText(*idle);

    const std::vector<Vec2> directions = hintfinder::ShiftDirections();
    for (size_t i = 0; i < directions.size(); ++i) {
        const LevelResult r = trials.Attempt(hintfinder::Shifted(hint, directions[i] * options.shift), 0, nullptr);
        ++row.shiftedPlayed;
        if (r.Won()) ++row.shiftedWon;
        else row.shiftedLost.push_back(int(i));
    }

    StrokeRandom random(LevelSeed(options.seed, level));
    const int maxTries = options.strokes * options.maxTriesFactor;
    while (row.kept < options.strokes && row.tried < maxTries) {
        const CarelessStroke stroke = NextCarelessStroke(random);
        ++row.tried;
        const LevelResult r = trials.Attempt(stroke.waypoints, stroke.waitFrames, nullptr);
        if (!trials.Ready()) break;
        if (r.verdict == AutoplayVerdict::NoLine) continue;
        ShapeTally& tally = row.byShape[int(stroke.shape)];
        ++row.kept;
        ++tally.kept;
        if (!r.Won()) continue;
        ++row.won;
        ++tally.won;
        if (tally.won <= options.keptWins) {
            row.wins.push_back(stroke);
            row.winTries.push_back(row.tried);
        }
    }
    if (!trials.Ready()) row.error = trials.Error();
    return row;
}

}  // namespace lg::levelstats
