/*
 * Checks the skin, level and task tables against each other and against the facts of the game, and
 * gives one line of text per problem. Each check adds its lines to a shared Report and carries on,
 * so one run shows the problems of all three tables. The level check also returns the sum of the
 * base diamonds, which the task check compares with the collect targets, so it has to run first.
 * The task check looks at single rows, then at the two rows with fixed ids, and last at the chains
 * linked by NextTaskID.
 */
#include "MMO/Data/MMOTableCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "Engine/Core/Resources.h"
#include "MMO/Core/MMOUtils.h"
#include "MMO/Data/MMOTableLevelDiamond.h"
#include "MMO/Data/MMOTableSkin.h"
#include "MMO/Data/MMOTableTask.h"

namespace lg {
namespace {

constexpr int kDailyRewardTaskID = -1;
constexpr int kInviteTaskID = -2;
// CheckChains starts a walk at each of these ids. Apart from the two fixed rows above, a task that
// no walk reaches is reported, so a new chain needs its head listed here.
constexpr int kChainHeads[] = {202, 101, 201};
constexpr int kServerRankStart = 9999;
/// The level reward steers the balance towards a collect target from 200 below it.
constexpr int kDiamondTargetMargin = 200;

// Collects the problem lines in the caller's vector, which it only refers to, so the vector must
// outlive it.
class Report {
public:
    explicit Report(std::vector<std::string>& out) : mOut(out) {}
    template <typename... Args>
    void Add(const char* table, int key, fmt::format_string<Args...> what, Args&&... args) {
        // The message is formatted first and then inserted as an argument, so braces that come
        // from table data are not read as placeholders.
        mOut.push_back(fmt::format("{} {}: {}", table, key, fmt::format(what, std::forward<Args>(args)...)));
    }
    template <typename... Args>
    void Table(const char* table, fmt::format_string<Args...> what, Args&&... args) {
        mOut.push_back(fmt::format("{}: {}", table, fmt::format(what, std::forward<Args>(args)...)));
    }

private:
    std::vector<std::string>& mOut;
};

// Names and order must both match, because rows read their cells by column index: two swapped
// columns would fill the wrong fields without any parse error. A table that failed to load gets
// both lines, wrong columns and no rows.
template <typename TTable, typename TData>
void CheckColumns(const TTable& table, Report& report) {
    const std::vector<std::string> expected(TData::kColumns.begin(), TData::kColumns.end());
    if (table.Columns() != expected)
        report.Table(TTable::kTypeName, "columns are [{}], expected [{}]", fmt::join(table.Columns(), ", "),
                     fmt::join(expected, ", "));
    if (table.Count() == 0) report.Table(TTable::kTypeName, "no rows");
}

// Reports each repeat after the first, so a key found three times gives two lines.
template <typename TTable, typename TData, typename Key>
void CheckUnique(const TTable& table, Key TData::*key, Report& report) {
    std::set<Key> seen;
    for (const TData* row : table.GetAll())
        if (!seen.insert(row->*key).second) report.Add(TTable::kTypeName, row->*key, "appears twice; the first row wins");
}

void CheckSkins(const MMOTableSkin& skins, const MMOGameFacts& game, Report& report) {
    const char* name = MMOTableSkin::kTypeName;
    CheckColumns<MMOTableSkin, MMODataSkin>(skins, report);
    CheckUnique(skins, &MMODataSkin::SkinID, report);
    for (const MMODataSkin* s : skins.GetAll()) {
        const int id = s->SkinID;
        if (std::find(game.skinIDs.begin(), game.skinIDs.end(), id) == game.skinIDs.end())
            report.Add(name, id, "is not a skin of the game");
        if (!Resources::Find(MMOUtils::SkinIconPath(id), {".png", ".svg"}))
            report.Add(name, id, "has no icon at {}", MMOUtils::SkinIconPath(id));
        if (s->SkinName.empty()) report.Add(name, id, "has no name");
        if (s->TotalCount <= 0) report.Add(name, id, "TotalCount {} is not above 0", s->TotalCount);
        // Both ends are allowed: with a TotalCount of 30, a ReduceCount of 0 or 30 passes and 31
        // is reported.
        if (s->ReduceCount < 0 || s->ReduceCount > s->TotalCount)
            report.Add(name, id, "ReduceCount {} is not within 0 to TotalCount {}", s->ReduceCount, s->TotalCount);
        if (s->MaxCount < s->TotalCount)
            report.Add(name, id, "MaxCount {} is below TotalCount {}: its pieces stop before it can be redeemed",
                       s->MaxCount, s->TotalCount);
        // The finite test is needed because NaN <= 0 is false and infinity is above 0, so both
        // would pass the second test alone. MMOUtils::RandomPick counts such weights as zero too.
        if (!std::isfinite(s->Ratio) || s->Ratio <= 0)
            report.Add(name, id, "Ratio {} is not above 0: a level bonus never offers it", s->Ratio);
    }
}

// Goes through the game's levels, not the table's rows, so that gaps show up and rows past the
// last level stay out of the sum. Payouts of 100, 100 and 90 give a sum of 290 and one line, for
// level 3.
int LevelDiamondSum(const MMOTableLevelDiamond& levels, const MMOGameFacts& game, Report& report) {
    const char* name = MMOTableLevelDiamond::kTypeName;
    CheckColumns<MMOTableLevelDiamond, MMODataLevelDiamond>(levels, report);
    CheckUnique(levels, &MMODataLevelDiamond::Level, report);
    int sum = 0;
    int previous = 0;
    for (int level = 1; level <= game.levelCount; ++level) {
        const MMODataLevelDiamond* row = levels.GetData(level);
        if (!row) {
            report.Add(name, level, "has no row; the level pays 1");
            continue;
        }
        if (row->Diamond < 1) report.Add(name, level, "Diamond {} is below 1", row->Diamond);
        if (row->Diamond < previous) report.Add(name, level, "pays {}, less than the level before ({})", row->Diamond, previous);
        // Set even after a drop, so 100, 90, 95 is reported once, at the 90. After a gap the
        // comparison is with the last level that had a row.
        previous = row->Diamond;
        sum += row->Diamond;
    }
    // The loop above starts at level 1, so rows numbered 0 or below are only found here.
    for (const MMODataLevelDiamond* row : levels.GetAll())
        if (row->Level < 1) report.Add(name, row->Level, "is no level");
    return sum;
}

bool NameNeedsTarget(MMOTaskType type) {
    switch (type) {
    case MMOTaskType::GetDiamond:
    case MMOTaskType::PassLevel:
    case MMOTaskType::WatchRV:
    case MMOTaskType::DailyLevel:
    case MMOTaskType::DailyAds:
    case MMOTaskType::RiseRank:
    case MMOTaskType::ServerRank: return true;
    default: return false;
    }
}

void CheckTaskRow(const MMODataTask& t, const MMOGameFacts& game, Report& report) {
    const char* name = MMOTableTask::kTypeName;
    const int id = t.TaskID;
    if (t.TaskType == MMOTaskType::Unknown) report.Add(name, id, "has no known TaskType");
    if (t.TaskType != MMOTaskType::DailyReward && t.TargetNum <= 0)
        report.Add(name, id, "TargetNum {} is not above 0", t.TargetNum);
    if (t.TaskType != MMOTaskType::Final && t.TaskName.empty()) report.Add(name, id, "has no TaskName");
    // The target is searched for as plain digits, so a name that writes 1000 as "1,000" is
    // reported.
    if (NameNeedsTarget(t.TaskType) && t.TaskName.find(std::to_string(t.TargetNum)) == std::string::npos)
        report.Add(name, id, "TaskName '{}' does not say its target {}", t.TaskName, t.TargetNum);
    switch (t.TaskType) {
    case MMOTaskType::PassLevel:
        // One past the last level is still accepted: with 100 levels a target of 101 passes and
        // 102 is reported.
        if (t.TargetNum > game.levelCount + 1)
            report.Add(name, id, "level {} lies past the game's {} levels", t.TargetNum, game.levelCount);
        break;
    case MMOTaskType::GetDiamond:
        // The margin itself is refused: 200 is reported, 201 passes.
        if (t.TargetNum <= kDiamondTargetMargin)
            report.Add(name, id, "a collect target of {} is not above {}", t.TargetNum, kDiamondTargetMargin);
        break;
    case MMOTaskType::RiseRank:
        // The order kept is 0 <= InitialMin <= InitialMax <= TargetNum; equal values pass.
        if (t.InitialMin < 0 || t.InitialMax < t.InitialMin || t.InitialMax > t.TargetNum)
            report.Add(name, id, "start range {} to {} does not lie within 0 to the target {}", t.InitialMin,
                       t.InitialMax, t.TargetNum);
        if (t.TaskDesc.find("{0}") == std::string::npos)
            report.Add(name, id, "TaskDesc has no {{0}} for the points still missing");
        break;
    case MMOTaskType::ServerRank:
        // A smaller rank is better, so a target of 9999 or more would already be met by the
        // starting value.
        if (t.TargetNum >= kServerRankStart)
            report.Add(name, id, "rank {} is reached before any rank is known", t.TargetNum);
        break;
    case MMOTaskType::Final:
        if (t.TaskDesc.empty()) report.Add(name, id, "a Final row has no TaskDesc");
        if (t.NextTaskID != 0) report.Add(name, id, "a Final row goes on to {}", t.NextTaskID);
        break;
    default: break;
    }
}

/// Walks each chain from its head; returns the ids reached and adds up its collect targets.
std::set<int> CheckChains(const MMOTableTask& tasks, Report& report, long long& diamondTargets) {
    const char* name = MMOTableTask::kTypeName;
    // Two sets do different work: this one spans all heads and finds rows shared by chains, while
    // the one made for each head finds loops.
    std::set<int> reached;
    for (int head : kChainHeads) {
        const MMODataTask* row = tasks.GetData(head);
        if (!row) {
            report.Add(name, head, "the chain's first row is missing");
            continue;
        }
        if (int(row->TaskType) <= 0) report.Add(name, head, "a chain's first row must be a listed task, not {}",
                                                MMOTaskTypeName(row->TaskType));
        if (row->RewardNum < 10) report.Add(name, head, "RewardNum {} has fewer than two digits", row->RewardNum);
        const int reward = row->RewardNum;
        std::set<int> chain;
        const MMODataTask* previous = nullptr;
        while (row) {
            // This test comes before the shared one, so a loop is reported as a loop and not as a
            // row in two chains. It also ends the walk: 101 to 102 and back to 101 stops at the
            // second 101.
            if (!chain.insert(row->TaskID).second) {
                report.Add(name, row->TaskID, "the chain from {} comes back to it", head);
                break;
            }
            if (!reached.insert(row->TaskID).second) report.Add(name, row->TaskID, "belongs to two chains");
            if (row->RewardNum != reward)
                report.Add(name, row->TaskID, "RewardNum {} is not its chain's {} (the first row's is shown)",
                           row->RewardNum, reward);
            if (row->TaskType == MMOTaskType::GetDiamond) diamondTargets += row->TargetNum;
            // A row counts as announced when it follows a row of another group, or one whose
            // GroupID is -1. Two rows in group 3 make no announcement between them, two rows with
            // -1 do, and the head has no row before it.
            const bool announced = previous && (previous->GroupID == -1 || previous->GroupID != row->GroupID);
            if (announced && row->TaskDesc.empty()) report.Add(name, row->TaskID, "is announced but has no TaskDesc");
            if (row->NextTaskID == 0) {
                if (row->TaskType != MMOTaskType::Final)
                    report.Add(name, row->TaskID, "the chain from {} ends on a row that is not Final", head);
                break;
            }
            const MMODataTask* next = tasks.GetData(row->NextTaskID);
            // A broken link leaves next null, which ends the loop after this one line.
            if (!next) report.Add(name, row->TaskID, "NextTaskID {} is not in the table", row->NextTaskID);
            previous = row;
            row = next;
        }
    }
    return reached;
}

void CheckTasks(const MMOTableTask& tasks, const MMOGameFacts& game, int levelDiamonds, Report& report) {
    const char* name = MMOTableTask::kTypeName;
    CheckColumns<MMOTableTask, MMODataTask>(tasks, report);
    CheckUnique(tasks, &MMODataTask::TaskID, report);
    for (const MMODataTask* t : tasks.GetAll()) CheckTaskRow(*t, game, report);

    const MMODataTask* daily = tasks.GetData(kDailyRewardTaskID);
    // The reward is only looked at once the row is there and of the right type, so a missing row
    // gives one line and no null access.
    if (!daily || daily->TaskType != MMOTaskType::DailyReward)
        report.Add(name, kDailyRewardTaskID, "must be the DailyReward row");
    else if (daily->RewardNum <= 0)
        report.Add(name, kDailyRewardTaskID, "the daily claim grants {} diamonds", daily->RewardNum);
    const MMODataTask* invite = tasks.GetData(kInviteTaskID);
    if (!invite || invite->TaskType != MMOTaskType::InviteUsers)
        report.Add(name, kInviteTaskID, "must be the InviteUsers row");

    long long diamondTargets = 0;
    const std::set<int> reached = CheckChains(tasks, report, diamondTargets);
    // Membership goes by id, so a duplicate of a reached row is not reported here; CheckUnique has
    // named it already.
    for (const MMODataTask* t : tasks.GetAll())
        if (t->TaskID != kDailyRewardTaskID && t->TaskID != kInviteTaskID && !reached.contains(t->TaskID))
            report.Add(name, t->TaskID, "belongs to no chain");
    // Compares what the chains ask for with what the levels pay: targets of 500 and 1000 against
    // 1200 base diamonds are reported, against 1500 they pass.
    if (diamondTargets > levelDiamonds)
        report.Table(name, "the collect targets add up to {}, more than the {} base diamonds of the game's {} levels",
                     diamondTargets, levelDiamonds, game.levelCount);
}

}  // namespace

// An empty result means that no check found a problem. The lines come in the order game, skins,
// levels, tasks.
std::vector<std::string> CheckMMOTables(const MMOTableSkin& pSkins, const MMOTableTask& pTasks,
                                        const MMOTableLevelDiamond& pLevels, const MMOGameFacts& pGame) {
    std::vector<std::string> problems;
    Report report(problems);
    // The checks still run without levels, but the level loop does nothing and the sum is 0, so
    // expect follow-on lines about level and collect targets.
    if (pGame.levelCount <= 0) report.Table("game", "has no levels");
    CheckSkins(pSkins, pGame, report);
    const int levelDiamonds = LevelDiamondSum(pLevels, pGame, report);
    CheckTasks(pTasks, pGame, levelDiamonds, report);
    return problems;
}

}  // namespace lg
