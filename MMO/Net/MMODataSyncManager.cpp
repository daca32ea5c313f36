/*
 * Decides at login whether the cloud or the local save wins, then sends the local file on a
 * countdown and on focus changes. mIsSynced is the gate: SyncUserData sets it, and until then
 * neither path uploads. A download deciphers, checks, backs up, writes and reloads in that order,
 * so a refusal before the write leaves the save file alone.
 */
#include "MMO/Net/MMODataSyncManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Crypto/CipherError.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/SavePackage.h"
#include "Engine/Text/Utf8.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Net/MMOAPIRequestManager.h"
#include "MMO/Net/MMOEncrypt.h"

namespace lg {

void MMODataSyncManager::Initialize() {
    mUploadTimer = UploadInterval();
    mFocusListener = ApplicationFocus::Listen([this](bool focused) { OnApplicationFocus(focused); });
}

void MMODataSyncManager::Dispose() {
    // The listener captured this, so it must be removed before the manager goes away, or a later
    // focus change would call into a dead object.
    ApplicationFocus::Unlisten(mFocusListener);
    mFocusListener = 0;
}

float MMODataSyncManager::UploadInterval() {
    // With a setting of 0 the countdown would fall below zero on every frame and upload each time;
    // the floor turns 0 or -5 into 1 second.
    return static_cast<float>(std::max(1, MMOConstConfig::Instance().UploadInterval));
}

std::string MMODataSyncManager::BytesToString(std::string_view pBytes) { return utf8::Sanitize(pBytes); }
std::string MMODataSyncManager::StringToBytes(std::string_view pStr) { return std::string(pStr); }

MMODataSyncManager::SyncResult MMODataSyncManager::SyncUserData() {
    MMOAPIRequestManager* client = MMOAPIRequestManager::Instance();
    std::optional<MMORespondLogin> login = client ? client->GetData<MMORespondLogin>() : std::nullopt;
    if (!login) return SyncResult::NoLogin;
    Preferences& prefs = Preferences::Default();
    const bool firstSync = prefs.GetInt(kSyncedPreferenceKey) != 1;
    const int64_t local = MMOUserData::Instance().DataVersion();
    SyncResult result = SyncResult::KeptLocal;
    // Equal versions keep the local file. With cloud 9 and local 12, a first sync downloads and a
    // later one keeps local.
    if (!login->Data().empty() && (login->DataVersion() > local || firstSync)) {
        result = Download(login->Data());
        // Leaves before the two lines that record a sync, so the next login still counts as a
        // first sync if this one did.
        if (result == SyncResult::Refused) return result;
    }
    mIsSynced = true;
    prefs.SetInt(kSyncedPreferenceKey, 1);
    return result;
}

MMODataSyncManager::SyncResult MMODataSyncManager::Download(const std::string& pCloudText) {
    std::string bytes;
    try {
        // The byte form is needed because MD5Decrypt would replace malformed bytes before CheckRaw
        // could judge them.
        bytes = MMOEncrypt::MD5DecryptBytes(pCloudText, MMOEncrypt::ModuleKeys());
    } catch (const CipherError& e) {
        Log::Error("Cloud save: the cloud copy could not be deciphered ({}); the save file stays as it is", e.what());
        return SyncResult::Refused;
    }
    SavePackage& save = SavePackage::Default();
    nlohmann::json records;
    // A returned value is the reason for refusal; no value means the bytes passed and records is
    // filled.
    if (std::optional<std::string> why = save.CheckRaw(bytes, &records)) {
        Log::Error("Cloud save: the cloud copy is not a save file ({}); the save file stays as it is", *why);
        return SyncResult::Refused;
    }
    try {
        // The module reloads its record from it: it must be one.
        records.at(MMOUserData::kTypeName).get<MMOUserData>();
    } catch (const std::exception&) {
        Log::Error("Cloud save: the cloud copy holds no readable module record; the save file stays as it is");
        return SyncResult::Refused;
    }
    // The suffix is appended to the name itself, so save.dat gives save.dat.before-cloud in the
    // same folder.
    std::filesystem::path backup = save.File();
    backup += kBackupSuffix;
    std::string error;
    // Must come before WriteRaw, while ReadRaw still gives the old file; without a backup the
    // download stops.
    if (!AtomicFile::Write(backup, save.ReadRaw(), error)) {
        Log::Error("Cloud save: could not keep the save file's backup ({}); the save file stays as it is", error);
        return SyncResult::Refused;
    }
    if (!save.WriteRaw(bytes, &error)) return SyncResult::Refused;  // logged by the package
    // The module reloads from the new file first, so the game's callback already finds the new
    // module record. The callback is optional, and calling an empty one would throw.
    MMOUserData::Load();
    if (DelOverrideData) DelOverrideData();
    Log::Info("Cloud save: the cloud copy replaced the save file (the previous one is kept as {})",
              backup.filename().string());
    return SyncResult::Downloaded;
}

void MMODataSyncManager::UploadUserData() {
    if (!mIsSynced) return;
    // Restarted before anything can fail, so a failed attempt waits a full interval instead of
    // repeating on the next frame. An upload on a focus change restarts it too.
    mUploadTimer = UploadInterval();
    MMOAPIRequestManager* client = MMOAPIRequestManager::Instance();
    if (!client) return;
    std::string text = BytesToString(SavePackage::Default().ReadRaw());
    std::string cipher;
    try {
        cipher = MMOEncrypt::MD5Encrypt(StringToBytes(text));
    } catch (const CipherError& e) {
        Log::Error("Cloud save: the save file could not be enciphered ({}); nothing uploaded", e.what());
        return;
    }
    client->SendRequest<MMORequestSetUserData>(MMORequestSetUserData(std::move(cipher), MMOUserData::Instance().DataVersion()),
                                               nullptr, nullptr);
}

void MMODataSyncManager::OnUpdate() {
    if (!MMOConstConfig::Instance().IsEnabled || !mIsSynced) return;
    mUploadTimer -= Time::UnscaledDelta();
    if (mUploadTimer < 0) UploadUserData();
}

void MMODataSyncManager::OnApplicationFocus(bool) {
    // A deactivated manager (the account was deleted) uploads nothing more.
    if (!IsActiveAndEnabled()) return;
    if (MMOConstConfig::Instance().IsEnabled) UploadUserData();
}

}  // namespace lg
