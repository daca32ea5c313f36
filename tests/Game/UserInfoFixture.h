#pragma once
// The player record alone, in a fresh data folder: no game runs, the event
// bus, the level orders and the skin check start clean, and the record has
// had its first run.

#include "Framework/Core/EventUtil.h"
#include "Game/Data/UserData.h"
#include "Game/Data/UserInfo.h"
#include "SDK/SDKUtilityTool.h"
#include "support/TempDataDir.h"

namespace lg::test {

class UserInfoFixture : public TempDataDirTest {
protected:
    void SetUp() override {
        TempDataDirTest::SetUp();
        Clean();
        UserData::Load();  // a first run in the fresh folder
    }
    void TearDown() override {
        Clean();
        TempDataDirTest::TearDown();
    }
    /// A new start of the game on the same folder.
    void Restart() {
        Reopen();
        UserData::Load();
    }

private:
    static void Clean() {
        EventUtil::Clear();
        UserInfo::ResetLevelOrderForTests();
        UserInfo::SetSkinTableCheck({});
        SDKUtilityTool::SetOnlineConfigForTests(false);
    }
};

}  // namespace lg::test
