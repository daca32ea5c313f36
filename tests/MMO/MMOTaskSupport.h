/*
 * Gives each task test a known starting state and takes it down again afterwards. SetUp points
 * resources at the fixture tables and drops cached ones, then seeds the random source, sets the
 * clock and installs the host, and only then loads the user data, so the load already meets the
 * test's tables and date. A test then changes the balance, level or config fields or calls SetNow,
 * and reads the outcome back through the helpers, which all go to the one MMOUserData instance.
 */
#pragma once
// A fresh data folder, the small fixture tables, a host game whose balance,
// level and remote config a test sets, and a calendar the test moves.

#include <chrono>
#include <map>
#include <string>

#include "Engine/Platform/BuildInfo.h"
#include "Engine/Core/Resources.h"
#include "MMO/Core/MMOClock.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Core/MMORandom.h"
#include "MMO/Data/MMOTableSkin.h"
#include "MMO/Data/MMOTableTask.h"
#include "MMO/Data/MMOTaskHost.h"
#include "MMO/Data/MMOUserData.h"
#include "support/TempDataDir.h"
#include "support/WorldFixture.h"

namespace lg::test {

class MMOTaskTest : public TempDataDirTest {
protected:
    void SetUp() override {
        TempDataDirTest::SetUp();
        BuildInfo::OverrideId("build-1");
        Resources::SetRoots({std::filesystem::path(LG_TEST_FIXTURES_DIR) / "MMO" / "Tasks", LG_RESOURCES_DIR});
        Resources::ClearCache();
        UnloadTables();
        MMORandom::Seed(1);
        SetNow(2025, 2, 14, 10, 0);
        // The lambdas read the fixture's fields at call time, so assigning mDiamond in a test
        // needs no second Set. They capture this, which is why TearDown replaces the host before
        // the fixture is destroyed.
        MMOTaskHost::Set({[this] { return mDiamond; }, [this] { return mLevel; },
                          [this](std::string_view key) { return mConfig.count(std::string(key)) ? mConfig[std::string(key)] : 0; }});
        MMOUserData::Load();
        Data().ForgetTaskCheck();
    }
    void TearDown() override {
        MMOTaskHost::Set({});
        MMOClock::SetSource({});
        UnloadTables();
        UseTestResources();
        Resources::ClearCache();
        BuildInfo::OverrideId({});
        TempDataDirTest::TearDown();
    }
    static void UnloadTables() {
        MMOTableTask::Unload();
        MMOTableSkin::Unload();
        MMOConstConfig::Unload();
    }
    void SetNow(int y, int m, int d, int hour, int minute) {
        using namespace std::chrono;
        mNow = local_days(year(y) / month(unsigned(m)) / day(unsigned(d))) + hours(hour) + minutes(minute);
        const local_seconds now = mNow;
        // The source holds its own copy of the time, so the clock stands still until the next
        // SetNow.
        MMOClock::SetSource([now] { return now; });
    }
    static MMOUserData& Data() { return MMOUserData::Instance(); }
    /// The open record of a task id (a copy: records are held by value).
    static MMOTaskRecord Record(int taskID) {
        for (const MMOTaskRecord& r : Data().TaskRecordList())
            if (r.TaskID == taskID) return r;
        // A non-fatal failure: the test goes on with a default record.
        ADD_FAILURE() << "no open record of task " << taskID;
        return {};
    }
    static int Value(const MMOTaskRecord& r) { return Data().GetTaskValue(r.RecordKey()); }
    static int Count(MMOTaskType type) {
        int n = 0;
        for (const MMOTaskRecord& r : Data().TaskRecordList()) n += r.TaskType == type;
        return n;
    }

    int mDiamond = 0;
    int mLevel = 1;
    std::map<std::string, int> mConfig;
    std::chrono::local_seconds mNow{};
};

}  // namespace lg::test
