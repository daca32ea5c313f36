/*
 * Turns a config file into filled tables: LoadConfig finds and reads the file, LoadConfigBytes
 * checks the header length and skips it, and Deserialize lets each table read its part from one
 * shared packet. Failures found on the way are logged through Fail and returned.
 */
#include "Framework/Config/ConfigManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Framework/Config/GameDataCfg.h"
#include "Framework/Config/LanguageCfg.h"
#include "Framework/Config/LevelCfg.h"

namespace lg {
namespace {
ConfigLoadResult Fail(std::string error) {
    Log::Error("{}", error);
    return {false, std::move(error)};
}
}  // namespace

// Each table starts reading where the one before stopped, so this order must match the file.
void ConfigManager::Deserialize(DynamicPacket& dynamicPacket) {
    GameDataCfgMgr::Instance().Deserialize(dynamicPacket);
    LanguageCfgMgr::Instance().Deserialize(dynamicPacket);
    LevelCfgMgr::Instance().Deserialize(dynamicPacket);
}

ConfigLoadResult ConfigManager::LoadConfigBytes(std::span<const uint8_t> bytes, std::string_view name) {
    // The subspan below needs an offset within the span: 3 bytes fail here, while exactly 4 leave
    // an empty packet.
    if (bytes.size() < ConfigSettings::kHeaderBytes)
        return Fail(fmt::format("Config table file '{}' is damaged: {} bytes, shorter than its {}-byte header", name,
                                bytes.size(), ConfigSettings::kHeaderBytes));
    try {
        DynamicPacket packet(bytes.subspan(ConfigSettings::kHeaderBytes));
        Deserialize(packet);
    } catch (const PacketError& e) {
        return Fail(fmt::format("Config table file '{}' is damaged: {}", name, e.what()));
    }
    Log::Info("Config tables loaded from '{}': {} settings, {} texts, {} levels", name,
              GameDataCfgMgr::Instance().Dict().size(), LanguageCfgMgr::Instance().Dict().size(),
              LevelCfgMgr::Instance().Dict().size());
    return {true, {}};
}

ConfigLoadResult ConfigManager::LoadConfig(const std::string& cfgdatapath) {
    std::optional<std::filesystem::path> file = Resources::Find(cfgdatapath, {".bytes"});
    if (!file) return Fail(fmt::format("Config table file '{}' not found in the resource folders", cfgdatapath));
    std::optional<std::string> bytes = Resources::ReadFile(*file);
    if (!bytes) return Fail(fmt::format("Config table file '{}' could not be read ({})", cfgdatapath, file->string()));
    // The span only views `bytes`, which stays alive until the call returns.
    return LoadConfigBytes({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()}, cfgdatapath);
}

}  // namespace lg
