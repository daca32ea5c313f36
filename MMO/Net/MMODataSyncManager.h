#pragma once
// Keeps the player's save file in step with the reward service's cloud copy.
//
// After each login reply, SyncUserData compares the cloud copy's version
// with the module record's DataVersion; a newer cloud copy replaces the
// whole save file, and the module and the game reload their records. From
// the first sync on, the file is uploaded whole every UploadInterval
// seconds of unscaled time and at every focus change. The cloud copy is the
// file's bytes, DES-enciphered in hexadecimal pairs.
//
// What can go wrong never costs the local file:
// - the cloud copy is deciphered as bytes and must be a readable save file
//   with a readable module record, or it is refused (logged; the file is
//   not touched, and no uploads start from that reply, so a copy this
//   installation cannot read is never overwritten either);
// - the previous file is kept beside the new one as a backup
//   (<save file>.before-cloud), and each write is atomic;
// - an installation that has never synced takes a readable cloud copy
//   whatever the versions say: its own record is new, and counting saves
//   would let a few fresh saves outnumber a long history;
// - a login reply without a cloud copy is a sync (the first upload makes one).
// SyncUserData never throws, so the login flow always goes on.

#include <functional>
#include <string>
#include <string_view>

#include "Engine/Platform/ApplicationFocus.h"
#include "MMO/Core/MMOMonoSingleton.h"

namespace lg {

class MMODataSyncManager : public MMOMonoSingleton<MMODataSyncManager> {
public:
    static constexpr const char* kTypeName = "MMODataSyncManager";
    /// Preference key: 1 once this installation has synced with the cloud.
    static constexpr const char* kSyncedPreferenceKey = "MMOCloudSynced";
    /// Beside the save file: the file as it was before the last download.
    static constexpr const char* kBackupSuffix = ".before-cloud";

    enum class SyncResult {
        NoLogin,     // no login reply stored: nothing happened
        KeptLocal,   // the local file is as new or newer (or there is no cloud copy)
        Downloaded,  // the cloud copy replaced the save file
        Refused,     // the cloud copy could not be read; the file is untouched
    };

    /// The login comparison, with the last stored login reply.
    SyncResult SyncUserData();
    /// One upload of the whole save file (nothing before the first sync).
    void UploadUserData();
    void OnApplicationFocus(bool pFocus);

    /// UTF-8 decoding (malformed bytes become U+FFFD) and encoding.
    static std::string BytesToString(std::string_view pBytes);
    static std::string StringToBytes(std::string_view pStr);

    bool IsSynced() const { return mIsSynced; }
    float UploadTimer() const { return mUploadTimer; }
    /// The seconds between uploads: the setting, and never under one.
    static float UploadInterval();

    /// The game reloads its own records from the replaced file.
    std::function<void()> DelOverrideData;

protected:
    void Initialize() override;
    void Dispose() override;
    void OnUpdate() override;

private:
    SyncResult Download(const std::string& pCloudText);

    bool mIsSynced = false;
    float mUploadTimer = 0;
    ApplicationFocus::ListenerId mFocusListener = 0;
};

}  // namespace lg
