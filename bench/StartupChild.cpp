// The child that the start-up benchmark times: the game's own start-up, as
// lineguard does it (platform, world, the Start scene, the frame loop). It
// writes "first" once the first frame has been run (with a window, the
// moment the first frame is presented: a paced frame then sleeps out the
// rest of its 1/60 s, which is no part of the picture's coming), and
// "ready" once the first frame of the main screen has, with the main
// thread's CPU time so far and the process's peak resident size, then
// leaves at once.
//
//   bench_startup_child --headless|--window|--window-paced|--returning DATA_DIR
//
// --returning makes DATA_DIR a returning player's (the reward module's
// first loading done) and leaves: the benchmark runs it once before the
// timed runs, so they do not time that save, which no start of the game
// makes.
//
// Headless and --window step frames of 1/60 s back to back, so the scene
// change's fade and wait cost their frames' work and no waiting.
// --window-paced runs the frames as the game's window does: real time,
// paced to the frame rate, so the scene change takes its designed time.

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <unistd.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Loop/GameLoop.h"
#include "Engine/Platform/DataDirectory.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Render/RenderSystem.h"
#include "Framework/UI/UIManager.h"
#include "Framework/Util/CommonConst.h"
#include "Game/Flow/GameController.h"
#include "MMO/Data/MMOUserData.h"
#include "support/BenchGame.h"
#include "Engine/NativeSdk/DesktopNativeSdk.h"

namespace {

/// The window's platform, writing "first" at its first present.
class FirstPresent : public lg::Platform {
public:
    explicit FirstPresent(std::unique_ptr<lg::Platform> inner) : mInner(std::move(inner)) {}
    bool IsHeadless() const override { return mInner->IsHeadless(); }
    bool PumpEvents() override { return mInner->PumpEvents(); }
    void Present() override {
        mInner->Present();
        Note();
    }
    void PresentArea(const lg::Rect& area) override {
        mInner->PresentArea(area);
        Note();
    }
    bool TakeOutputLost() override { return mInner->TakeOutputLost(); }
    lg::WindowSize Size() const override { return mInner->Size(); }
    std::shared_ptr<lg::InputSource> MakeInputSource() override { return mInner->MakeInputSource(); }
    lg::RenderDevice* Device() override { return mInner->Device(); }
    void DrawOverlay() override { mInner->DrawOverlay(); }
    bool OverlayShown() const override { return mInner->OverlayShown(); }

private:
    void Note() {
        if (std::exchange(mNoted, true)) return;
        std::printf("first\n");
        std::fflush(stdout);
    }
    std::unique_ptr<lg::Platform> mInner;
    bool mNoted = false;
};

/// This process's own peak resident size (VmHWM), in kB; -1 unknown. The
/// parent's wait4 figure would not do: Linux counts in it the parent's
/// size at the fork, which the benchmark's own process can exceed.
long PeakResidentKb() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) break;
    std::fclose(status);
    return kb;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace lg;
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s --headless|--window|--window-paced|--returning DATA_DIR\n", argv[0]);
        return 2;
    }
    const bool window = std::strncmp(argv[1], "--window", 8) == 0;
    const bool paced = std::strcmp(argv[1], "--window-paced") == 0;
    DataDirectory::Set(argv[2]);
    // A returning player: the reward module's loading screen takes its 1 s
    // (a first start's 10 s would be every run's, since the child leaves at
    // the main screen, before the loading is recorded as done).
    if (std::strcmp(argv[1], "--returning") == 0) {
        MMOUserData::Instance().FinishLoading();
        return MMOUserData::Instance().HasFirstLoaded() ? 0 : 1;
    }
    std::unique_ptr<Platform> platform = bench::MakePlatform(window);
    if (!platform) return 3;
    if (window) platform = std::make_unique<FirstPresent>(std::move(platform));
    DesktopNativeSdk::InstallNoFillIfNone();  // the SDK layer needs a native side
    World world;
    GameLoop loop(world, *platform);
    if (!world.LoadSceneNow("Start")) return 1;
    constexpr int kMaxFrames = 1200;
    bool shown = false;
    for (int frame = 1; frame <= kMaxFrames; ++frame) {
        if (!(paced ? loop.StepRealTime() : loop.Step(GameLoop::kHeadlessDelta))) return 1;
        // A window notes its first present itself (FirstPresent).
        if (!shown && !window) {
            shown = true;
            std::printf("first\n");
            std::fflush(stdout);
        }
        UIManager* ui = UIManager::GetInstance();
        if (ui && ui->IsShown(CommonConst::UIMain)) {
            // The main thread's own CPU time, from the process's start: the
            // figure that a core shared with other work does not blur.
            timespec cpu{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
            std::printf("ready frames=%d cpu_ms=%.3f peak_kb=%ld\n", frame, cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6,
                        PeakResidentKb());
            std::fflush(stdout);
            // The figure is taken; tearing the game down is not part of it.
            ::_exit(0);
        }
    }
    return 1;
}
