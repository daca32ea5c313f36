/*
 * Plays a row of levels through one Autoplay and sums them up in a report. Run starts the game
 * once, then plays each level's hint, records the result and moves on by the win screen or,
 * without a win, by a skip. A stop or a level that leads nowhere ends the run early, and the
 * report keeps what was played until then.
 */
#include "Game/Autoplay/Campaign.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Game/Data/UserInfo.h"
#include "Game/Level/BasicLevelLogic.h"

namespace lg {

int CampaignReport::WonCount() const {
    int won = 0;
    for (const LevelResult& r : levels) won += r.Won() ? 1 : 0;
    return won;
}

bool CampaignReport::AllWon(int expected) const {
    // A run cut short fails even if each level played was won: 2 wins with 3 expected give false.
    return started && int(levels.size()) == expected && WonCount() == expected;
}

std::string CampaignReport::Summary() const {
    if (!started) return "Campaign: start-up did not reach a level";
    return fmt::format("Campaign: {} of {} levels won; current level {}, highest level {}; {} errors logged",
                       WonCount(), levels.size(), progress.CurSelectLv, progress.MaxPlayerLv, errors);
}

CampaignReport Campaign::Run(int count, const std::function<void(const LevelResult&)>& onLevel) {
    CampaignReport report;
    // The error count is taken as a difference, so errors logged before the run are left out.
    const int errorsBefore = Log::ErrorCount();
    report.started = mPlay.StartUp() && mPlay.TapStart();
    for (int i = 0; report.started && i < count; ++i) {
        LevelResult result = mPlay.PlayHint();
        if (mPlay.Stopped()) break;  // asked to stop: the level has no verdict to report
        report.levels.push_back(result);
        if (onLevel) onLevel(result);
        if (result.Won() && mPlay.ContinueFromWin()) continue;
        // ContinueFromWin fails on a stop too, which must not be logged as a win screen error.
        if (mPlay.Stopped()) break;
        if (result.Won()) {
            Log::Error("Campaign: the win screen of level {} did not lead on", result.level);
            break;
        }
        // Not won: on past it, as the skip button does.
        BasicLevelLogic* runner = BasicLevelLogic::Instance();
        if (!runner) break;
        // After a loss on level 7 this goes to level 8; the loss stays in the report.
        runner->Skip2Lv(result.level + 1);
        if (!mPlay.WaitForLevel()) {
            Log::Error("Campaign: level {} did not settle", Autoplay::CurrentLevel());
            break;
        }
    }
    report.progress = UserInfo::GetLevelInfoByType(LevelType::Basic);
    report.errors = Log::ErrorCount() - errorsBefore;
    return report;
}

}  // namespace lg
