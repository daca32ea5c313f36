#include "Campaign/CampaignRun.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "Engine/Core/Layers.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Viewport.h"
#include "Engine/Template/Resources.h"
#include "Engine/Template/Template.h"
#include "Framework/Config/LevelCfg.h"
#include "Game/Data/UserData.h"
#include "Game/Data/UserInfo.h"
#include "Game/Flow/GameController.h"
#include "support/GameFixture.h"

namespace lg::test {

void CampaignRunTest::SetUp() {
    TempDataDirTest::SetUp();
    ResetGameStatics();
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

LevelResult CampaignRunTest::Attempt(int level, int skin, const StrokeChoice& stroke) {
    ResetGameStatics();  // nothing of the last run's process state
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

int CampaignRunTest::CountdownFrames(int level) {
    const LevelCfg* row = LevelCfgMgr::Instance().GetDataByID(100000 + level);
    return row ? int(row->countdownSeconds * 60) : -1;
}

bool CampaignRunTest::TemplatePresent(int level) {
    return Resources::Exists<Template>(fmt::format("Levels/Basic/Level_{:03}", level));
}

}  // namespace lg::test
