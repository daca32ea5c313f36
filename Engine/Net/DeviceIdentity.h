#pragma once
// The device's unique identifier, as a phone reports one to an app: stable
// for this app on this machine, different for another app, and not the
// machine's own id. On the desktop it is an app-specific hash of the
// machine id (/etc/machine-id): HMAC-SHA-256 keyed by the machine id over
// the package identifier, the first 16 bytes in hexadecimal (32 digits).
// So a reinstall (a fresh data folder) finds the same id again. Where the
// machine has no id, a random one is made. The id is kept in the
// preferences and read from there first. It identifies a player: never log
// it.

#include <filesystem>
#include <string>

namespace lg {

class DeviceIdentity {
public:
    /// The id kept in the preferences; made and kept there when missing.
    static std::string UniqueIdentifier();
    /// The id made from a machine id file (empty when it holds no id).
    static std::string FromMachineId(const std::filesystem::path& machineIdFile, const std::string& appId);
    /// The preference key the id is kept under.
    static constexpr const char* kPreferenceKey = "DeviceUniqueIdentifier";
};

}  // namespace lg
