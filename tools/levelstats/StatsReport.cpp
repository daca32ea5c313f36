/*
 * Turns measured rows into a Markdown table, a list of broken limits and JSON, and reads the JSON
 * back into rows. The table and the limit check share the same block means, so both judge a block
 * by the same figure. Rows with an error stay visible as a table line and a problem text but never
 * enter a mean. The two JSON functions must agree on key names and list layouts, because the
 * workers pass their rows to the parent through them.
 */
#include "tools/levelstats/StatsReport.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <map>

namespace lg::levelstats {
namespace {

// Levels per block. Levels count from 1, so the blocks run 1-10, 11-20 and so on.
constexpr int kBlock = 10;

std::string Percent(double share) { return fmt::format("{:.1f} %", share * 100.0); }

}  // namespace

const std::vector<Family>& Families() {
    // Built once and kept for the life of the program, so the pointers FamilyOf hands out stay
    // valid. The ranges join without gaps or overlaps from 1 to 80; a level in two ranges would
    // get the earlier entry.
    static const std::vector<Family> families = {
        {1, 8, "first lessons"},   {9, 14, "wind"},     {15, 20, "projectiles"},
        {21, 26, "portals"},       {27, 32, "spinners"}, {33, 40, "spawners"},
        {41, 44, "force props"},   {45, 50, "jelly, zones, pads"},
        {51, 58, "glass, switches, floors"},  {59, 66, "waiting props"},
        {67, 80, "combinations"},
    };
    return families;
}

const Family* FamilyOf(int level) {
    for (const Family& f : Families())
        if (level >= f.first && level <= f.last) return &f;
    return nullptr;
}

// Each level weighs the same however many strokes it kept: 100 wins of 500 and 1 of 10 give (0.2 +
// 0.1) / 2 = 0.15, not 101 / 510.
std::vector<std::pair<int, double>> BlockMeans(const std::vector<LevelStatsRow>& rows) {
    std::map<int, std::pair<double, int>> sums;  // block -> sum of rates, levels
    for (const LevelStatsRow& r : rows) {
        // A level that kept no stroke has a rate of 0 only by convention, and would pull the mean
        // down.
        if (!r.error.empty() || r.kept == 0) continue;
        // Level 10 gives (10 - 1) / 10 = 0 and level 11 gives 1, so a block ends on the round
        // number.
        auto& [sum, count] = sums[(r.level - 1) / kBlock];
        sum += r.CarelessRate();
        ++count;
    }
    std::vector<std::pair<int, double>> out;
    // Back to the first level: block 1 becomes 1 * 10 + 1 = 11. The map is sorted, so the blocks
    // come out in campaign order, which LimitProblems needs to compare neighbours.
    for (const auto& [block, s] : sums) out.emplace_back(block * kBlock + 1, s.first / s.second);
    return out;
}

std::vector<std::string> LimitProblems(const std::vector<LevelStatsRow>& rows, const CurriculumLimits& limits,
                                       int campaignLevels) {
    std::vector<std::string> out;
    int measured = 0;
    for (const LevelStatsRow& r : rows) {
        auto add = [&](const std::string& what) { out.push_back(fmt::format("level {}: {}", r.level, what)); };
        if (!r.error.empty()) {
            add("not measured: " + r.error);
            continue;
        }
        // Counts rows without an error, even those that kept no careless stroke.
        ++measured;
        if (!r.idleVerdict.empty()) add("left without a line, it is " + r.idleVerdict);
        if (!r.hintWon) add("its hint does not win");
        if (r.Dots().won > 0) add(fmt::format("won by {} of {} dots", r.Dots().won, r.Dots().kept));
        // With the default limits level 8 may reach 0.40 and level 9 only 0.25. A rate equal to
        // the limit passes: 125 wins of 500 is still fine for level 9.
        const double max = r.level <= limits.firstLessons ? limits.firstLessonsMax : limits.laterMax;
        if (r.CarelessRate() > max)
            add(fmt::format("won by {} of careless strokes, above {}", Percent(r.CarelessRate()), Percent(max)));
        // Compares a count, not a share, so the limit has to fit the number of directions played.
        if (r.shiftedWon < limits.shiftedMin)
            add(fmt::format("its hint drawn off wins {} of {}, fewer than {}", r.shiftedWon, r.shiftedPlayed,
                            limits.shiftedMin));
        if (!r.lateLost.empty())
            add(fmt::format("its hint drawn late loses at {} of {} moments (frames {})", r.lateLost.size(),
                            r.latePlayed, fmt::join(r.lateLost, ", ")));
    }
    // A partial run stops here with its per-level problems: 79 measured levels of 80 are not
    // enough to judge the curve.
    if (measured < campaignLevels) return out;
    const auto blocks = BlockMeans(rows);
    // The means must fall strictly from block to block, so two equal neighbours are reported too.
    for (size_t i = 1; i < blocks.size(); ++i)
        if (blocks[i].second >= blocks[i - 1].second)
            out.push_back(fmt::format("levels {}-{}: mean careless win rate {} does not fall below {}'s {}",
                                      blocks[i].first, blocks[i].first + kBlock - 1, Percent(blocks[i].second),
                                      fmt::format("{}-{}", blocks[i - 1].first, blocks[i - 1].first + kBlock - 1),
                                      Percent(blocks[i - 1].second)));
    if (!blocks.empty() && blocks.back().second > limits.lastBlockMax)
        out.push_back(fmt::format("levels {}-{}: mean careless win rate {}, above {}", blocks.back().first,
                                  blocks.back().first + kBlock - 1, Percent(blocks.back().second),
                                  Percent(limits.lastBlockMax)));
    return out;
}

std::string TableText(const std::vector<LevelStatsRow>& rows) {
    std::string out =
        "| level | family | careless wins | rate | dot wins | hint drawn off | hint drawn late | frames to verdict | "
        "slowest step |\n"
        "|---:|---|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const LevelStatsRow& r : rows) {
        const Family* family = FamilyOf(r.level);
        const char* familyName = family ? family->name : "";
        if (!r.error.empty()) {
            // The error takes the careless wins cell and six empty cells follow, which keeps the
            // row at the nine columns of the header.
            out += fmt::format("| {} | {} | {} | | | | | | |\n", r.level, familyName, r.error);
            continue;
        }
        // The last text cell can carry two facts, such as "120, won without a line".
        std::string frames = r.hintWon ? std::to_string(r.hintFrames) : "not won";
        if (!r.idleVerdict.empty()) frames += ", " + r.idleVerdict + " without a line";
        out += fmt::format("| {} | {} | {}/{} | {} | {}/{} | {}/{} | {}/{} | {} | {:.2f} ms |\n", r.level, familyName,
                           r.won, r.kept, Percent(r.CarelessRate()), r.Dots().won, r.Dots().kept, r.shiftedWon,
                           r.shiftedPlayed, r.lateWon, r.latePlayed, frames, r.slowestStepMs);
    }
    out += "\n| levels | mean careless win rate |\n|---|---:|\n";
    for (const auto& [first, mean] : BlockMeans(rows))
        out += fmt::format("| {}-{} | {} |\n", first, first + kBlock - 1, Percent(mean));
    return out;
}

nlohmann::json ToJson(const LevelStatsRow& r) {
    nlohmann::json shapes = nlohmann::json::object();
    // Tallies are keyed by shape name and stored as [kept, won]; 120 kept and 9 won becomes [120,
    // 9]. RowFromJson relies on that order.
    for (int i = 0; i < kShapeCount; ++i)
        shapes[ShapeName(StrokeShape(i))] = {r.byShape[i].kept, r.byShape[i].won};
    nlohmann::json wins = nlohmann::json::array();
    for (size_t i = 0; i < r.wins.size(); ++i) {
        const CarelessStroke& s = r.wins[i];
        nlohmann::json points = nlohmann::json::array();
        for (Vec2 p : s.waypoints) points.push_back({p.x, p.y});
        wins.push_back({{"shape", ShapeName(s.shape)},
                        {"try", i < r.winTries.size() ? r.winTries[i] : 0},
                        {"wait", s.waitFrames},
                        {"points", points}});
    }
    // The rate is written for readers of the file only; RowFromJson ignores it, as the row works
    // it out from won and kept.
    return {{"level", r.level},         {"name", r.name},
            {"error", r.error},         {"idle", r.idleVerdict},
            {"hintWon", r.hintWon},     {"hintFrames", r.hintFrames},
            {"shiftedWon", r.shiftedWon}, {"shiftedPlayed", r.shiftedPlayed},
            {"shiftedLost", r.shiftedLost}, {"lateWon", r.lateWon},
            {"latePlayed", r.latePlayed}, {"lateLost", r.lateLost},
            {"tried", r.tried},
            {"kept", r.kept},           {"won", r.won},
            {"rate", r.CarelessRate()}, {"shapes", shapes},
            {"wins", wins},             {"slowestStepMs", r.slowestStepMs}};
}

// Expects a JSON object. A missing key falls back to the default given here, but a key holding the
// wrong type throws.
LevelStatsRow RowFromJson(const nlohmann::json& j) {
    LevelStatsRow r;
    r.level = j.value("level", 0);
    r.name = j.value("name", "");
    r.error = j.value("error", "");
    r.idleVerdict = j.value("idle", "");
    r.hintWon = j.value("hintWon", false);
    r.hintFrames = j.value("hintFrames", -1);
    r.shiftedWon = j.value("shiftedWon", 0);
    r.shiftedPlayed = j.value("shiftedPlayed", 0);
    r.shiftedLost = j.value("shiftedLost", std::vector<int>{});
    r.lateWon = j.value("lateWon", 0);
    r.latePlayed = j.value("latePlayed", 0);
    r.lateLost = j.value("lateLost", std::vector<int>{});
    r.tried = j.value("tried", 0);
    r.kept = j.value("kept", 0);
    r.won = j.value("won", 0);
    r.slowestStepMs = j.value("slowestStepMs", 0.0);
    // A shape that is absent or not a list of two keeps its zero tally.
    if (const auto shapes = j.find("shapes"); shapes != j.end() && shapes->is_object())
        for (int i = 0; i < kShapeCount; ++i)
            if (const auto t = shapes->find(ShapeName(StrokeShape(i))); t != shapes->end() && t->size() == 2)
                r.byShape[i] = {(*t)[0].get<int>(), (*t)[1].get<int>()};
    if (const auto wins = j.find("wins"); wins != j.end() && wins->is_array())
        for (const auto& w : *wins) {
            CarelessStroke s;
            const std::string shape = w.value("shape", "");
            // A name that matches no shape leaves the stroke's default shape in place.
            for (int i = 0; i < kShapeCount; ++i)
                if (shape == ShapeName(StrokeShape(i))) s.shape = StrokeShape(i);
            s.waitFrames = w.value("wait", 0);
            // Pushed once per stroke, even without a "try" key, so that winTries and wins keep the
            // same index. Real tries count from 1, so 0 means unknown.
            r.winTries.push_back(w.value("try", 0));
            // An entry that is not a pair is dropped, and the rest of the path is kept.
            for (const auto& p : w.value("points", nlohmann::json::array()))
                if (p.is_array() && p.size() == 2) s.waypoints.push_back({p[0].get<float>(), p[1].get<float>()});
            r.wins.push_back(std::move(s));
        }
    return r;
}

}  // namespace lg::levelstats
