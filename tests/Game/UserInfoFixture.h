#pragma once
// The player record alone, in a fresh data folder: no game runs, the event
// bus, the level orders and the skin check start clean, and the record has
// had its first run.

#include "Framework/Core/EventUtil.h"
#include "Game/Data/UserData.h"
#include "Game/Data/UserInfo.h"
#include "support/SdkStandIn.h"
#include "support/TempDataDir.h"

namespace lg::test {

class UserInfoFixture : public TempDataDirTest {
protected:
    void SetUp() override {
        TempDataDirTest::SetUp();
        Clean();
        SdkStandIn::Install();  // the record reads remote values through the SDK
        UserData::Load();  // a first run in the fresh folder
    }
    void TearDown() override {
        Clean();
        SdkStandIn::Uninstall();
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
    }
};

}  // namespace lg::test
