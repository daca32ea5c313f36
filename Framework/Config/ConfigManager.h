#pragma once
// Loads the config table file into the GameData, Language and Level tables.
//
// The file: a 4-byte header (never looked at), then the three tables in that
// order, each an Int32 row count and the rows back to back; anything after
// the Level table is ignored. docs/data.md describes it in full.
//
//   if (ConfigLoadResult r = ConfigManager::LoadConfig(ConfigSettings::kConfigDataPath); !r)
//       return 1;  // r.error says what is wrong; it was logged already
//
// A load adds to the tables as they are: rows with a key already present
// replace the old ones. When the data breaks off, the rows read before the
// break stay and the load fails.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Framework/Config/DynamicPacket.h"

namespace lg {

namespace ConfigSettings {
/// The resource folder of raw files shipped as they are (the table file among them).
inline constexpr const char* kRawFilesFolder = "Config/";
/// Resource path of the shipped table file (made by tools/config_packer).
inline constexpr const char* kConfigDataPath = "Config/ConfigData.bytes";
inline constexpr size_t kHeaderBytes = 4;
}  // namespace ConfigSettings

struct [[nodiscard]] ConfigLoadResult {
    bool ok = false;
    std::string error;  // what went wrong, as logged; empty on success
    explicit operator bool() const { return ok; }
};

class ConfigManager {
public:
    /// Reads the file at the resource path `cfgdatapath` and fills the tables.
    /// A failure is logged in one error line and returned; it never throws.
    static ConfigLoadResult LoadConfig(const std::string& cfgdatapath);
    /// The same for bytes already in memory; `name` names them in the error.
    static ConfigLoadResult LoadConfigBytes(std::span<const uint8_t> bytes, std::string_view name);
    /// Reads the three tables in file order; throws PacketError.
    static void Deserialize(DynamicPacket& dynamicPacket);
};

}  // namespace lg
