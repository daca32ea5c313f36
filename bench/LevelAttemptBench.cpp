// One full level attempt headless, through the game as it runs: the level
// placed by the runner, a tent stroke drawn through the real input path, the
// line turned into a body, the countdown and the physics stepped at 1/60 s
// until the referee's verdict. Reported as frames of simulated play per
// second of real time (60 means real time), over a fixture level: the hero,
// a rock falling from above the screen onto the line, the ground.
//
// The game is started once (Start -> Main -> Game); each round replays the
// level, as the replay button does, so every round is the same attempt.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "Engine/Core/Layers.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/World.h"
#include "Engine/Input/ScriptedInput.h"
#include "Engine/Platform/DataDirectory.h"
#include "Engine/Render/Camera.h"
#include "Framework/Core/EventUtil.h"
#include "Game/Data/UserData.h"
#include "Game/Data/UserInfo.h"
#include "Game/Drawing/StrokeReplay.h"
#include "Game/Flow/GameController.h"
#include "Game/Level/BasicLevelLogic.h"
#include "Engine/NativeSdk/DesktopNativeSdk.h"
#include "SDK/SDKUtilityTool.h"
#include "SDK/MMORewardModule.h"

namespace {

using namespace lg;

constexpr float kStep = 1.0f / 60.0f;
constexpr int kMaxFrames = 2000;

struct Game {
    std::filesystem::path dataDir;
    std::unique_ptr<World> world;
    bool verdict = false;

    Game() {
        Log::SetMinLevel(LogLevel::Error);
        dataDir = std::filesystem::temp_directory_path() / ("lg_bench_level_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir);
        DataDirectory::Set(dataDir);
        Resources::SetRoots({LG_GAME_FIXTURES_DIR, LG_RESOURCES_DIR, std::string(LG_GENERATED_DIR) + "/Resources"});
        Layers::ResetDefaults();
        UserData::Load();
        DesktopNativeSdk::InstallNoFillIfNone();  // the SDK layer needs a native side
        MMORewardModule::SetEnabled(false);
        world = std::make_unique<World>();
        world->LoadSceneNow("Start");
        StepUntilScene(SceneState::Main);
        UserInfo::SetCurLevelType(LevelType::Basic);
        GameController::Instance()->ChangeSceneState(SceneState::Game);
        StepUntilScene(SceneState::Game);
        for (GameEventID id : {GameEventID::GameWin, GameEventID::GameFail})
            EventUtil::AddListener(id, EventHandlerFn::Function(this, [this](const EventArg&) { verdict = true; }));
    }
    ~Game() {
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    void StepUntilScene(SceneState state) {
        for (int i = 0; i < kMaxFrames; ++i) {
            world->Frame(kStep);
            GameController* root = GameController::Instance();
            if (root && root->GameSceneState() == state && !root->IsChangingScene()) return;
        }
    }
    /// One attempt; returns the frames it took.
    int Attempt() {
        verdict = false;
        BasicLevelLogic::Instance()->ReplayGame();
        std::shared_ptr<ScriptedInput> input = StrokeReplay::ScriptFor(*world);
        const Camera& camera = *Camera::Main();
        input->Press(camera.WorldToScreenPoint({-1.7f, -2.7f}));
        input->DragTo(camera.WorldToScreenPoint({0, -1.3f}), 6);
        input->DragTo(camera.WorldToScreenPoint({1.7f, -2.7f}), 6);
        input->Release();
        int frames = 0;
        while (!verdict && frames < kMaxFrames) {
            world->Frame(kStep);
            ++frames;
        }
        return frames;
    }
};

void BM_LevelAttempt(benchmark::State& state) {
    static Game game;
    int64_t frames = 0;
    int last = 0;
    for (auto _ : state) {
        last = game.Attempt();
        frames += last;
    }
    state.counters["frames_per_second"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.counters["frames_per_attempt"] = last;
}
BENCHMARK(BM_LevelAttempt)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
