// Errors about damaged or missing data reach the engine log even with the
// game's own log switched off: the switch silences chatter, never the reason
// a level or a screen looks wrong.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Framework/Util/LogTool.h"
#include "Game/Character/ModelCtrl.h"
#include "Game/Character/SkinModels.h"
#include "Game/Hint/LevelTipConfig.h"
#include "Game/Referee/Countdown.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

class BadDataLogTest : public WorldTest {
protected:
    void SetUp() override {
        // The switch is read once: off from the asset, it stays off when the
        // test resources come back.
        LogTool::ResetSwitch();
        Resources::SetRoots({std::string(LG_TEST_FIXTURES_DIR) + "/LogSwitch/Off"});
        ASSERT_FALSE(LogTool::IsDebug());
        WorldTest::SetUp();
    }
    void TearDown() override {
        WorldTest::TearDown();
        LogTool::ResetSwitch();
    }
};

TEST_F(BadDataLogTest, ErrorsAboutBadDataIgnoreTheLogSwitch) {
    Countdown* countdown = SceneObject::Create("Countdown")->AddComponent<Countdown>();
    ModelCtrl* pose = SceneObject::Create("Pose")->AddComponent<ModelCtrl>();
    SceneObject* twoModels = SceneObject::Create("Skin");
    SceneObject::Create("A", twoModels);
    SceneObject::Create("B", twoModels);
    struct Case {
        const char* what;
        std::function<void()> run;
        const char* mentions;
    };
    const Case cases[] = {
        {"a hint asset that is missing", [] { LevelTipConfig::Load("Missing/LevelTips"); }, "not loaded"},
        {"a hint asset that is no object",
         [] { LevelTipConfig::FromJson(nlohmann::json::array(), "broken"); }, "not a JSON object"},
        {"a hint record that is damaged",
         [] { LevelTipConfig::FromJson(nlohmann::json::parse(R"({"lvTipCfgs": [3]})"), "broken"); },
         "left out"},
        {"countdown times that are no numbers", [&] { countdown->SetTimer(NAN, 0); },
         "refused the times"},
        {"a skin without a model", [] { SkinModels::LoadModelSkin(987654); }, "No skin model"},
        {"a skin of the wrong shape", [&] { pose->Init(twoModels, ModelStateType::idle); },
         "must hold exactly one model"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        c.run();
        EXPECT_TRUE(log.Contains(c.mentions, LogLevel::Error)) << c.what;
    }

    LogCapture chatter;
    LogTool::LogError("switched off");
    EXPECT_TRUE(chatter.Lines().empty()) << "the switch still holds for the log's own lines";
}

}  // namespace
}  // namespace lg::test
