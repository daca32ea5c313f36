// The cloud save against the local reward service: which copy wins, a
// reinstall, copies that must be refused, the upload timer and focus
// uploads, and a kill in the middle of the replacement.

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Core/Log.h"
#include "Engine/Platform/ApplicationFocus.h"
#include "Engine/Platform/BuildInfo.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/SavePackage.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Net/MMODataSyncManager.h"
#include "MMO/Net/UUIDTool.h"
#include "RewardClientFixture.h"

namespace lg::test {
namespace {

using Json = nlohmann::json;
using Sync = MMODataSyncManager;

class MMODataSyncTest : public RewardClientTest {
protected:
    void SetUp() override {
        RewardClientTest::SetUp();
        BuildInfo::OverrideId("sync-build");
        MMOUserData::Load();
        ApplicationFocus::Change(true);
    }
    void TearDown() override {
        AtomicFile::SetBeforeRenameHook({});
        ApplicationFocus::Change(true);
        BuildInfo::OverrideId({});
        RewardClientTest::TearDown();
    }

    static std::string Uid() { return UUIDTool::DeviceID() + "_" + BuildInfo::PackageIdentifier(); }
    static Sync& Syncer() { return *Sync::Instance(); }
    /// This installation has synced before (the versions alone decide).
    static void SyncedBefore() { Preferences::Default().SetInt(Sync::kSyncedPreferenceKey, 1); }

    /// The local save file with the module record's name and version changed.
    static std::string SaveWith(const std::string& username, int64_t version) {
        Json doc = Json::parse(SavePackage::Default().ReadRaw());
        doc["records"]["MMOUserData"]["mUsername"] = username;
        doc["records"]["MMOUserData"]["mDataVersion"] = version;
        doc["records"]["GameMarker"] = username;
        return doc.dump(1);
    }
    static std::string Cipher(const std::string& bytes) { return MMOEncrypt::MD5Encrypt(bytes, kTestWebKeys); }

    /// Puts `cloudText` in the service under this player, at `version`.
    void SetCloud(const std::string& cloudText, int64_t version) {
        mService->Store().LoginOrCreate(Uid(), BuildInfo::PackageIdentifier());
        mService->Store().SetUserData(Uid(), cloudText, version);
    }

    /// The module's login handling: store the reply, then sync.
    Sync::SyncResult LoginAndSync() {
        std::optional<Sync::SyncResult> result;
        Client().SendRequest<MMORequestLogin, MMORespondLogin>(
            MMORequestLogin(),
            [&](const MMORespondLogin& r) {
                Client().SetData(r);
                result = Syncer().SyncUserData();
            },
            nullptr);
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        return result.value_or(Sync::SyncResult::NoLogin);
    }
    size_t Uploads() const {
        size_t n = 0;
        for (const auto& e : mService->Journal()) n += e.api == "SetUserData";
        return n;
    }
    /// The last upload, deciphered.
    Json LastUpload() const {
        Json sent = LastRequest("SetUserData");
        if (sent.is_null()) return sent;
        return Json{{"version", sent["version"]},
                    {"file", MMOEncrypt::MD5Decrypt(sent["data"].get<std::string>(), kTestWebKeys)}};
    }
    bool WaitForUploads(size_t n) {
        return StepUntil([&] { return Uploads() >= n && Client().RunningCount() == 0; });
    }
};

TEST_F(MMODataSyncTest, ANewerCloudCopyReplacesTheFileAndBothRecordsReload) {
    SyncedBefore();
    std::string before = SavePackage::Default().ReadRaw();
    std::string cloud = SaveWith("cloud_player", 12);
    SetCloud(Cipher(cloud), 12);
    int reloads = 0;
    Syncer().DelOverrideData = [&] { ++reloads; };

    EXPECT_EQ(LoginAndSync(), Sync::SyncResult::Downloaded);
    EXPECT_EQ(MMOUserData::Instance().Username(), "cloud_player");
    EXPECT_EQ(MMOUserData::Instance().DataVersion(), 13);  // the reload saves once
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(SavePackage::Default().LoadJson("GameMarker"), Json("cloud_player"));
    std::filesystem::path backup = SavePackage::Default().File();
    backup += Sync::kBackupSuffix;
    std::string error;
    EXPECT_EQ(AtomicFile::Read(backup, error).value_or(""), before);
    EXPECT_TRUE(Syncer().IsSynced());

    Syncer().UploadUserData();
    ASSERT_TRUE(WaitForUploads(1));
    EXPECT_EQ(LastUpload()["version"], 13);
    EXPECT_EQ(LastUpload()["file"], SavePackage::Default().ReadRaw());
}

TEST_F(MMODataSyncTest, AnOlderCloudCopyLosesAndTheNextUploadReplacesIt) {
    SyncedBefore();
    while (MMOUserData::Instance().DataVersion() < 9) MMOUserData::Instance().SetUsername("local_player");
    SetCloud(Cipher(SaveWith("cloud_player", 5)), 5);
    std::string before = SavePackage::Default().ReadRaw();

    EXPECT_EQ(LoginAndSync(), Sync::SyncResult::KeptLocal);
    EXPECT_EQ(SavePackage::Default().ReadRaw(), before);
    EXPECT_EQ(MMOUserData::Instance().Username(), "local_player");
    ApplicationFocus::Change(false);
    ASSERT_TRUE(WaitForUploads(1));
    EXPECT_EQ(LastUpload()["version"], 9);
    EXPECT_EQ(mService->Store().Find(Uid())->version, 9);
    EXPECT_EQ(MMOEncrypt::MD5Decrypt(mService->Store().Find(Uid())->data, kTestWebKeys), before);
}

TEST_F(MMODataSyncTest, AReinstallGetsItsProgressBack) {
    // The first installation plays, syncs and uploads.
    LoginAndSync();
    MMOUserData::Instance().SetUsername("long_time_player");
    MMOUserData::Instance().FinishGuide();
    Syncer().UploadUserData();
    ASSERT_TRUE(WaitForUploads(1));
    int64_t uploaded = mService->Store().Find(Uid())->version;

    // A reinstall: a fresh data folder on the same machine, so the same
    // device id. Its own fresh saves outnumber the cloud copy's here, and
    // still the cloud copy comes back.
    mWorld.reset();
    mData.Close();
    mData.Open("lg_mmo_net_reinstall_");
    UUIDTool::Reset();
    MMOUserData::Load();
    while (MMOUserData::Instance().DataVersion() <= uploaded) MMOUserData::Instance().SetSex(0);
    mWorld = std::make_unique<World>();
    EXPECT_EQ(MMOUserData::Instance().Username(), "");

    EXPECT_EQ(LoginAndSync(), Sync::SyncResult::Downloaded);
    EXPECT_EQ(MMOUserData::Instance().Username(), "long_time_player");
    EXPECT_TRUE(MMOUserData::Instance().IsGuideFinished());
    // From then on the versions decide.
    EXPECT_EQ(LoginAndSync(), Sync::SyncResult::KeptLocal);
}

TEST_F(MMODataSyncTest, DamagedOrForeignCloudCopiesAreRefusedAndTheFileIsKept) {
    std::string notSave = Cipher(R"({"format":"something-else","version":1,"records":{}})");
    std::string noRecord = Cipher(R"({"format":"lineguard-save","version":1,"records":{"UserData":{}}})");
    std::string badRecord = Cipher(R"({"format":"lineguard-save","version":1,"records":{"MMOUserData":[]}})");
    std::string tampered = Cipher(SaveWith("x", 50));
    tampered[tampered.size() - 1] = tampered.back() == '0' ? '1' : '0';
    struct Case {
        const char* what;
        std::string cloud;
        bool foreignKey;
    };
    const Case cases[] = {
        {"not hexadecimal", "this is no cipher text", false},
        {"bad padding", tampered, false},
        {"not a save file", notSave, false},
        {"no module record", noRecord, false},
        {"a module record that does not read", badRecord, false},
        {"a copy from another key", "", true},
    };
    std::string before = SavePackage::Default().ReadRaw();
    std::filesystem::path backup = SavePackage::Default().File();
    backup += Sync::kBackupSuffix;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reward::RewardFaults faults;
        faults.foreignCloudCopy = c.foreignKey;
        mService->SetFaults(faults);
        SetCloud(c.cloud.empty() ? Cipher("x") : c.cloud, 50);
        LogCapture log;
        EXPECT_EQ(LoginAndSync(), Sync::SyncResult::Refused);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(SavePackage::Default().ReadRaw(), before);
        EXPECT_FALSE(std::filesystem::exists(backup));
        EXPECT_FALSE(Syncer().IsSynced());
        // Nothing is uploaded over the copy this installation cannot read.
        ApplicationFocus::Change(false);
        ApplicationFocus::Change(true);
        Syncer().UploadUserData();
        StepFor(0.05);
        EXPECT_EQ(Uploads(), 0u);
    }
    // A login without any cloud copy is a sync: the first upload makes one.
    mService->ClearFaults();
    SetCloud("", 0);
    EXPECT_EQ(LoginAndSync(), Sync::SyncResult::KeptLocal);
    EXPECT_TRUE(Syncer().IsSynced());
}

TEST_F(MMODataSyncTest, UploadsComeEveryIntervalOfUnscaledTimeAndAtEachFocusChange) {
    LoginAndSync();
    mWorld->SetTimeScale(0);
    Step(1190);  // 19.8 s
    EXPECT_EQ(Uploads(), 0u);
    Step(20);
    ASSERT_TRUE(WaitForUploads(1));
    // The timer restarts at every upload, focus uploads included.
    ApplicationFocus::Change(false);
    ASSERT_TRUE(WaitForUploads(2));
    ApplicationFocus::Change(true);
    ASSERT_TRUE(WaitForUploads(3));
    EXPECT_NEAR(Syncer().UploadTimer(), Sync::UploadInterval(), 1.0f);

    // An interval set below one second is one second.
    MMOConstConfig::Instance().UploadInterval = 0;
    EXPECT_EQ(Sync::UploadInterval(), 1.0f);
    Syncer().UploadUserData();
    ASSERT_TRUE(WaitForUploads(4));
    Step(30);
    EXPECT_EQ(Uploads(), 4u);
    Step(40);
    ASSERT_TRUE(WaitForUploads(5));

    // Switched off, or deactivated (a deleted account): nothing more.
    MMOConstConfig::Instance().IsEnabled = false;
    ApplicationFocus::Change(false);
    Step(200);
    MMOConstConfig::Instance().IsEnabled = true;
    Syncer().Owner().SetActive(false);
    ApplicationFocus::Change(true);
    Step(200);
    StepFor(0.05);
    EXPECT_EQ(Uploads(), 5u);
}

TEST_F(MMODataSyncTest, AKillDuringTheReplacementLeavesAReadableFile) {
    SyncedBefore();
    std::string cloud = SaveWith("cloud_player", 12);
    MMORespondLogin login;
    login.data = Cipher(cloud);
    login.version = 12;
    Client().SetData(login);
    mService->Stop();
    const std::filesystem::path file = SavePackage::Default().File();
    const std::string before = SavePackage::Default().ReadRaw();

    // Killed at the first rename (the backup) and at the second (the file).
    for (int killAt : {1, 2}) {
        SCOPED_TRACE(killAt);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int renames = 0;
            AtomicFile::SetBeforeRenameHook([&](const std::filesystem::path&) {
                if (++renames == killAt) raise(SIGKILL);
            });
            Syncer().SyncUserData();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // A new start reads the file whole: the old one, since the rename
        // never happened.
        SavePackage reopened(file);
        std::string error;
        EXPECT_EQ(reopened.ReadRaw(), before);
        EXPECT_TRUE(reopened.Load<MMOUserData>("MMOUserData", &error)) << error;
    }
    // And when nothing stops it, the new file is whole (its module record
    // saved once more by the reload).
    EXPECT_EQ(Syncer().SyncUserData(), Sync::SyncResult::Downloaded);
    SavePackage reopened(file);
    std::optional<MMOUserData> record = reopened.Load<MMOUserData>("MMOUserData");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Username(), "cloud_player");
    EXPECT_EQ(record->DataVersion(), 13);
    EXPECT_EQ(reopened.LoadJson("GameMarker"), Json("cloud_player"));
}

}  // namespace
}  // namespace lg::test
