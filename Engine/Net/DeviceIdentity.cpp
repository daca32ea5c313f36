/*
 * Gives this app an id on this machine: the one kept in the preferences, else one derived from the
 * first usable machine id file, else a random one. An empty string means "no id" at each step,
 * which is what moves the search on.
 */
#include "Engine/Net/DeviceIdentity.h"

#include <cctype>

#include "Engine/Core/Log.h"
#include "Engine/Crypto/BlockCipher.h"
#include "Engine/Crypto/Digest.h"
#include "Engine/Platform/BuildInfo.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/Preferences.h"

namespace lg {
namespace {

constexpr size_t kIdBytes = 16;
const char* const kMachineIdFiles[] = {"/etc/machine-id", "/var/lib/dbus/machine-id"};

// A machine id is 32 hexadecimal digits on one line.
std::string ReadMachineId(const std::filesystem::path& file) {
    std::string error;
    std::optional<std::string> text = AtomicFile::Read(file, error);
    if (!text) return {};
    std::string id;
    for (char c : *text) {
        // Upper-case digits are folded so that both spellings of a machine id give the same hash.
        // The casts matter because a negative char is not a valid argument for these functions.
        if (std::isxdigit(static_cast<unsigned char>(c))) id += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (c != '\n' && c != '\r' && c != ' ') return {};
    }
    return id.size() == 32 ? id : std::string();
}

}  // namespace

std::string DeviceIdentity::FromMachineId(const std::filesystem::path& machineIdFile, const std::string& appId) {
    std::string machine = ReadMachineId(machineIdFile);
    if (machine.empty()) return {};
    return ToHex(HmacSha256(machine, appId).substr(0, kIdBytes));
}

std::string DeviceIdentity::UniqueIdentifier() {
    Preferences& prefs = Preferences::Default();
    std::string kept = prefs.GetText(kPreferenceKey);
    if (!kept.empty()) return kept;
    std::string id;
    for (const char* file : kMachineIdFiles)
        if (id.empty()) id = FromMachineId(file, BuildInfo::PackageIdentifier());
    if (id.empty()) {
        Log::Warn("This machine has no machine id; the device id is a random one");
        id = ToHex(RandomBytes(kIdBytes));
    }
    // Keeping the id matters most for a random one, which could not be made again.
    prefs.SetText(kPreferenceKey, id);
    return id;
}

}  // namespace lg
