/*
 * Gives the campaign tests a game that starts afresh for every attempt. SetUp prepares the data
 * folder, resource roots and save once per test; Attempt then resets the process-wide state,
 * builds a World and plays one stroke in it. The stroke comes from a callback that gets the
 * running Autoplay, so After can let time pass first and FirstKeptCorner can try fixed lines.
 */
#include "Campaign/CampaignRun.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "Engine/Core/Layers.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Viewport.h"
#include "Engine/Template/Template.h"
#include "Framework/Config/LevelCfg.h"
#include "Game/Data/UserData.h"
#include "Game/Data/UserInfo.h"
#include "Game/Flow/GameController.h"
#include "support/GameFixture.h"

namespace lg::test {

// The base class goes first, so that UserData::Load at the end reads the fresh folder.
void CampaignRunTest::SetUp() {
    TempDataDirTest::SetUp();
    ResetGameStatics();
    SdkStandIn::Install();
    std::vector<std::filesystem::path> roots;
    for (const std::string& r : ExtraRoots()) roots.emplace_back(r);
    roots.emplace_back(LG_RESOURCES_DIR);
    roots.emplace_back(std::string(LG_GENERATED_DIR) + "/Resources");
    Resources::SetRoots(roots);
    Layers::ResetDefaults();
    UserData::Load();  // a first run in the fresh folder
}

void CampaignRunTest::TearDown() {
    ResetGameStatics();
    TempDataDirTest::TearDown();
}

// A failed start-up is recorded as a test failure and gives a default LevelResult; the caller
// carries on with it.
LevelResult CampaignRunTest::Attempt(int level, int skin, const StrokeChoice& stroke) {
    ResetGameStatics();  // nothing of the last run's process state
    SdkStandIn::Install();
    UserInfo::SetCurSkinID(skin);
    World world;
    world.System<Screen>().SetWindowSize({720, 1280});
    Autoplay play(world);
    GameController::StartAtLevel(level);
    if (!play.StartUp()) {
        ADD_FAILURE() << "start-up did not reach level " << level;
        return {};
    }
    return play.PlayStroke(stroke(play));
}

// For a countdown of 5 seconds this gives 300 frames; a level without a config row gives -1.
int CampaignRunTest::CountdownFrames(int level) {
    const LevelCfg* row = LevelCfgMgr::Instance().GetDataByID(100000 + level);
    return row ? int(row->countdownSeconds * 60) : -1;
}

CampaignRunTest::StrokeChoice CampaignRunTest::After(int frames, StrokeChoice then) {
    return [frames, then = std::move(then)](Autoplay& play) {
        play.Step(frames);
        return then(play);
    };
}

// Tries the corners in order, each in a new game, and returns the first where a line was kept,
// whatever its verdict; nullopt if none was.
std::optional<CampaignRunTest::CornerTry> CampaignRunTest::FirstKeptCorner(int level, int skin, int idleFrames) {
    // The buttons reach down to y = 3.4 at the top; the bottom strokes lie
    // under most levels' ground and are kept only where there is none.
    static const std::vector<Vec2> kCorners[] = {
        {{-3.3f, 3.0f}, {-2.5f, 3.0f}},
        {{2.5f, 3.0f}, {3.3f, 3.0f}},
        {{-3.3f, -6.1f}, {-2.5f, -6.1f}},
        {{2.5f, -6.1f}, {3.3f, -6.1f}},
    };
    for (const std::vector<Vec2>& corner : kCorners) {
        LevelResult r = Attempt(level, skin, After(idleFrames, [&](Autoplay&) { return corner; }));
        if (r.verdict != AutoplayVerdict::NoLine) return CornerTry{corner, r};
    }
    return std::nullopt;
}

// Level 7 is looked up as Levels/Basic/Level_007.
bool CampaignRunTest::TemplatePresent(int level) {
    return Resources::Exists<Template>(fmt::format("Levels/Basic/Level_{:03}", level));
}

}  // namespace lg::test
