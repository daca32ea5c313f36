#pragma once
// How one level plays for a new player, measured through the whole game
// headless (LevelTrials: the pointer input, the drawer, the countdown, the
// referee), each try on a freshly placed attempt:
//   - no stroke at all: the level must not decide itself;
//   - its hint, as the hint hand shows it;
//   - the hint drawn a little off, in eight directions;
//   - the hint drawn late, every few frames after the level appears (a
//     player who looks first, or whom a pop-up held up, meets the props in
//     another phase);
//   - careless strokes (CarelessStrokes) until `strokes` of them gave a line.
// The caller points the data folder at a scratch one first.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelstats/CarelessStrokes.h"

namespace lg::levelstats {

struct StatsOptions {
    uint64_t seed = 1;
    int strokes = 500;    // careless strokes that gave a line, per level
    float shift = 0.15f;  // how far the hint is drawn off, in world units
    /// The hint is drawn again every `lateStep` frames after the level
    /// appears, up to `lateLastFrame` (the moment 0 is the hint itself).
    int lateStep = 5;
    int lateLastFrame = 180;
    /// Frames a level is left alone without a line.
    int idleFrames = 600;
    /// Careless strokes tried at most, as a multiple of `strokes` (most
    /// refused ones start under the UI or never leave the ground).
    int maxTriesFactor = 40;
    /// Winning careless strokes of each shape kept in the row for the designer, at most.
    int keptWins = 40;
};

struct ShapeTally {
    int kept = 0;  // strokes of the shape that gave a line
    int won = 0;
};

struct LevelStatsRow {
    int level = 0;
    std::string name;   // the placed level's name, "Level_012"
    std::string error;  // why the level could not be measured; empty when it was

    std::string idleVerdict;  // "won" / "lost" without any line; empty: none came
    bool hintWon = false;
    int hintFrames = -1;  // frames from the release to the hint's verdict
    int shiftedWon = 0;
    int shiftedPlayed = 0;
    std::vector<int> shiftedLost;  // the directions (0 east, anticlockwise) that did not win
    int lateWon = 0;  // moments the hint was drawn at (0 included) at which it won
    int latePlayed = 0;
    std::vector<int> lateLost;  // the frames after the level appeared at which it did not win

    int tried = 0;  // careless strokes drawn, kept or not
    int kept = 0;   // that gave a line
    int won = 0;
    std::array<ShapeTally, kShapeCount> byShape{};
    std::vector<CarelessStroke> wins;  // the first winning strokes of each shape, for the designer
    std::vector<int> winTries;         // and which try each was (1 the first careless stroke)

    /// The slowest physics step of every try, in milliseconds of work (the
    /// time the machine gave to other programs left out).
    double slowestStepMs = 0.0;

    double CarelessRate() const { return kept ? double(won) / kept : 0.0; }
    const ShapeTally& Dots() const { return byShape[int(StrokeShape::Dot)]; }
};

/// The moments the hint is drawn at, in frames after the level appears: 0, step, ... up to last.
std::vector<int> LateMoments(int step, int last);

LevelStatsRow MeasureLevel(int level, const StatsOptions& options);

}  // namespace lg::levelstats
