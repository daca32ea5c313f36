// lg_screenshots: pictures of every screen of the game in one language,
// drawn headless with the game's own software renderer into a folder.
//
//   lg_screenshots --out shots/en --language en
//   lg_screenshots --out shots/zh --language zh_CN --fallback tests/fixtures/Game
//
// It starts the game as a player does, in a fresh data folder, as a player
// at level 14 with some coins, and walks through the menus, one level's
// verdicts and win screens, and ten levels in mid-play (see ScreenTour.h).
// With --reward-module it starts the game with the reward module in its
// path instead, as a registered module player, for the module's screens
// (mmo_*.png). The two are separate runs: the SDK layer starts once a process.

#include <CLI/CLI.hpp>
#include <fmt/format.h>


#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Platform/ScratchDataDir.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Viewport.h"
#include "Engine/RenderBackend/RenderDevice.h"
#include "Framework/Localization/SystemLanguage.h"
#include "Framework/UI/UIManager.h"
#include "Framework/Util/CommonConst.h"
#include "Game/Data/UserData.h"
#include "Game/Data/UserInfo.h"
#include "Game/Flow/GameController.h"
#include "Engine/NativeSdk/DesktopNativeSdk.h"
#include "MMO/Data/MMOUserData.h"
#include "SDK/MMORewardModule.h"
#include "SDK/ORVEnums.h"
#include "tools/screenshots/ScreenTour.h"

namespace {

constexpr int kPlayerLevel = 14;
constexpr int kPlayerCoins = 1250;
constexpr int kVerdictLevel = 1;
// The module player's level: its win reaches the level bar's spot at 5.
constexpr int kModuleLevel = 5;
const std::vector<int> kPreferredLevels = {1, 9, 15, 21, 27, 33, 39, 45, 51, 61};

// A tent over the hero of the first level, and a short line far from it.
const std::vector<lg::Vec2> kTent = {{-1.7f, -2.7f}, {0, -1.3f}, {1.7f, -2.7f}};
const std::vector<lg::Vec2> kAside = {{-3.2f, 0.5f}, {-2.2f, 0.5f}};

bool StartGame(lg::World& world) {
    // The game's own screens: the reward module stays out of the pictures.
    lg::MMORewardModule::SetEnabled(false);
    if (!world.LoadSceneNow("Start")) return false;
    for (int i = 0; i < 900; ++i) {
        world.Frame(1.0f / 60.0f);
        lg::GameController* root = lg::GameController::Instance();
        lg::UIManager* ui = lg::UIManager::Existing();
        if (root && root->IsInitialised() && !root->IsChangingScene() &&
            root->GameSceneState() == lg::SceneState::Main && ui && !ui->IsShown(lg::CommonConst::UITransition))
            return true;
    }
    return false;
}

/// The module's screens, in a run of the game with the module in its path:
/// a registered module player on a first start, offline at first.
int RewardModulePictures(const std::string& out) {
    using namespace lg;
    UserData::Load();
    UserInfo::SetKey(kPlayerCoins);
    // No ad fills, and the user-source switch answers on: a module player.
    DesktopSdkSettings settings;
    settings.noFill = true;
    settings.functionSwitches[ORVEnumName(FunctionType::Function_wangz)] = true;
    DesktopNativeSdk::Install(std::move(settings));
    MMORewardModule::SetEnabled(true);
    MMOUserData::Load();
    MMOUserData& data = MMOUserData::Instance();
    data.SetUsername("builder_kid");
    data.FinishFirstSubmit();
    data.FinishGuide();
    data.FinishMovie();
    UserInfo::SetMMOLevel(kModuleLevel);
    UserInfo::SetLevelInfoByType(LevelType::Basic, LevelInfo{kModuleLevel, kModuleLevel, LevelType::Basic});
    int exitCode = 0;
    World world;
    world.System<Screen>().SetWindowSize(kDesignResolution);
    std::unique_ptr<RenderDevice> device = CreateSoftwareRenderDevice(kDesignResolution);
    if (!device) return 1;
    world.System<RenderSystem>().SetDevice(device.get());
    {
        ScreenTour tour(world, out);
        if (!tour.RewardStartUp()) {
            fmt::print(stderr, "lg_screenshots: the main screen never came up behind the reward module\n");
            exitCode = 1;
        } else {
            tour.RewardScreens(kVerdictLevel);
            fmt::print("lg_screenshots: {} reward module pictures in {}\n", tour.Written().size(), out);
            for (const std::string& failure : tour.Failures()) {
                fmt::print(stderr, "lg_screenshots: not taken: {}\n", failure);
                exitCode = 1;
            }
        }
    }
    world.System<RenderSystem>().SetDevice(nullptr);
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace lg;
    std::string out, language = "en";
    std::vector<std::string> fallbacks;
    std::vector<int> levels = kPreferredLevels;
    bool rewardModule = false;
    CLI::App app{"Saves a PNG of every screen of Line Guard in one language."};
    app.add_option("--out", out, "Folder for the pictures (made when missing)")->required();
    app.add_option("--language", language, "System language tag: en, zh_CN, ja, ko (default en)");
    app.add_option("--fallback", fallbacks, "Resource folders searched after the game's own (for missing levels)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--levels", levels, "Levels to picture in mid-play (default 1 9 15 21 27 33 39 45 51 61; "
                                       "levels not present are replaced by the first present)")
        ->check(CLI::Range(1, 80));
    app.add_flag("--reward-module", rewardModule,
                 "The reward module's screens (mmo_*.png), in a run with the module in the game's path");
    CLI11_PARSE(app, argc, argv);

    auto roots = Resources::Roots();
    for (const std::string& f : fallbacks) roots.emplace_back(f);
    Resources::SetRoots(roots);
    SystemLanguage::SetSource([language] { return language; });
    ScratchDataDir data;  // a fresh player, and no player's own save touched
    if (!data.Open()) return 1;

    if (rewardModule) return RewardModulePictures(out);
    int exitCode = 0;
    {
        UserData::Load();
        UserInfo::SetLevelInfoByType(LevelType::Basic, LevelInfo{kPlayerLevel, kPlayerLevel, LevelType::Basic});
        UserInfo::SetKey(kPlayerCoins);

        DesktopNativeSdk::InstallNoFillIfNone();  // the SDK layer needs a native side
        World world;
        world.System<Screen>().SetWindowSize(kDesignResolution);
        std::unique_ptr<RenderDevice> device = CreateSoftwareRenderDevice(kDesignResolution);
        if (!device) {
            fmt::print(stderr, "lg_screenshots: no software renderer\n");
            return 1;
        }
        world.System<RenderSystem>().SetDevice(device.get());
        if (!StartGame(world)) {
            fmt::print(stderr, "lg_screenshots: the main screen never came up\n");
            exitCode = 1;
        } else {
            ScreenTour tour(world, out);
            tour.Menus();
            tour.LevelScreens(kVerdictLevel, ScreenTour::StrokeFor(kVerdictLevel, kTent), kAside);
            tour.MidPlay(ScreenTour::PickLevels(levels, kPreferredLevels.size()));
            fmt::print("lg_screenshots: {} pictures in {}\n", tour.Written().size(), out);
            for (const std::string& failure : tour.Failures()) {
                fmt::print(stderr, "lg_screenshots: not taken: {}\n", failure);
                exitCode = 1;
            }
        }
        world.System<RenderSystem>().SetDevice(nullptr);
    }
    return exitCode;
}
