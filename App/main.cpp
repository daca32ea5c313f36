// Line Guard: the game's entry point. Opens the window, or runs headless
// when asked to or when there is no display.
//
// Exit codes: 0; 1 for a failure (start-up, a level not won or progress not
// saved in --autoplay, a screenshot); the command-line parser's own non-zero
// code for a bad command line; 130 or 143 after SIGINT or SIGTERM, which
// stop the run cleanly at the next frame.

#include <cstdio>

#include "App/AppOptions.h"
#include "App/AutoplayRun.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/World.h"
#include "Engine/DebugPanel/DebugOptions.h"
#include "Engine/DebugPanel/DebugPanel.h"
#include "Engine/Loop/GameLoop.h"
#include "Engine/Net/InternetReachability.h"
#include "Engine/NativeSdk/DesktopNativeSdk.h"
#include "Engine/Platform/BuildInfo.h"
#include "Engine/Platform/DataDirectory.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Platform/ScratchDataDir.h"
#include "Engine/Platform/StopSignal.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Storage/DataFolderFile.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/SavePackage.h"
#include "Engine/Storage/StorageStatus.h"
#include "Game/Flow/GameController.h"
#include "SDK/SROptions.h"
#include "MMO/Core/MMOConstConfig.h"
#include "SDK/ORVEnums.h"

namespace {
constexpr uint64_t kDefaultHeadlessFrames = 600;
constexpr const char* kFirstScene = "Start";

// Every change is saved as it happens; what a failed write left in memory
// gets one more try on the way out.
void FlushSavedState() {
    if (lg::SavePackage* save = lg::DataFolderFile<lg::SavePackage>::IfOpen()) save->Flush();
    if (lg::Preferences* prefs = lg::DataFolderFile<lg::Preferences>::IfOpen()) prefs->Flush();
}

int Run(const lg::AppOptions& given) {
    using namespace lg;
    AppOptions options = given;
    // Autoplay wins levels and spends nothing of the player's own save.
    ScratchDataDir scratch;
    if (!options.dataDir.empty())
        DataDirectory::Set(options.dataDir);
    else if (options.autoplay && !scratch.Open())
        return 1;
    // Said once, here, rather than at every save that cannot be written.
    StorageStatus::CheckDataFolder(DataDirectory::Get());
    if (!options.resources.empty()) Resources::PrependRoot(options.resources);
    // This machine's native SDK: simulated ads in the window, local remote values.
    DesktopSdkSettings sdkSettings = DesktopSdkSettings::Load();
    if (!options.rewardService.empty()) {
        MMOConstConfig::Instance().ServerUrl = options.rewardService;
        // Playing against a reward service is playing with the reward module:
        // the switch that makes the player a module user answers on.
        sdkSettings.functionSwitches[ORVEnumName(FunctionType::Function_wangz)] = true;
    }
    if (options.checkInternet) InternetReachability::ProbeHost(MMOConstConfig::Instance().ServerUrl);
    std::shared_ptr<DesktopNativeSdk> sdk = DesktopNativeSdk::Install(std::move(sdkSettings));
    if (options.noFill) sdk->SetNoFill(true);
    if (options.debugPanel) DebugOptions::SetEnabled(true);
    if (DebugOptions::Enabled()) SROptions::Install();

    std::unique_ptr<Platform> platform;
    if (!options.headless) {
        std::string error;
        platform = CreateWindowPlatform(BuildInfo::ProductName(), error);
        if (!platform) {
            std::fprintf(stderr, "No display (%s); running headless instead.\n", error.c_str());
            options.headless = true;
        }
    }
    if (!platform) platform = CreateHeadlessPlatform();
    if (options.debugPanel) DebugPanel::SetOpen(true);

    GameController::StartAtLevel(options.level);
    World world;
    GameLoop loop(world, *platform);
    if (options.autoplay) return RunAutoplay(world, loop, options.level);
    if (!world.LoadSceneNow(kFirstScene)) return 1;

    int exitCode = 0;
    if (platform->IsHeadless()) {
        uint64_t frames = options.frames ? options.frames : kDefaultHeadlessFrames;
        uint64_t ran = loop.RunFrames(frames);
        Log::Info("Ran {} frames headless", ran);
        if (!options.screenshot.empty() && !StopSignal::Received() &&
            !world.System<RenderSystem>().SaveScreenshot(options.screenshot))
            exitCode = 1;
    } else {
        // Whole-process timings (start-up to the first frame, the CPU of N
        // frames) run the real program: --frames quits, --uncapped unpaces.
        loop.SetPaced(!options.uncapped);
        const uint64_t shotAfter = options.frames ? options.frames : 1;
        const uint64_t last = options.frames ? options.frames + (options.screenshot.empty() ? 0 : 1) : 0;
        loop.RunRealTime([&](uint64_t frame) {
            // Saved from the next frame drawn, exactly as shown.
            if (!options.screenshot.empty() && frame == shotAfter)
                world.System<RenderSystem>().RequestScreenshot(options.screenshot);
            return last == 0 || frame < last;
        });
    }
    // Start-up that stopped on the config tables has said why in one line.
    if (GameController* root = GameController::Instance(); root && root->StartupFailed()) exitCode = 1;
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace lg;
    StopSignal::Install();
    AppOptions options;
    if (auto exitCode = ParseOptions(argc, argv, options)) return *exitCode;
    int exitCode = Run(options);
    FlushSavedState();
    if (int signal = StopSignal::Received()) {
        std::fprintf(stderr, "Stopped by signal %d; the progress so far is saved.\n", signal);
        return StopSignal::ExitCode();
    }
    return exitCode;
}
