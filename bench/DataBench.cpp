// What saved state and config data cost: loading the shipped table file, and
// one save of the player record (every change of it makes one, with fsync).

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Platform/DataDirectory.h"
#include "Engine/Storage/SavePackage.h"
#include "Framework/Config/ConfigManager.h"
#include "Game/Data/UserData.h"
#include "Game/Data/UserInfo.h"

namespace {

// The file is found and read once before the loop, so the timing covers LoadConfigBytes and not
// the disk.
void BM_LoadConfigTables(benchmark::State& state) {
    auto file = lg::Resources::Find(lg::ConfigSettings::kConfigDataPath, {".bytes"});
    auto bytes = file ? lg::Resources::ReadFile(*file) : std::nullopt;
    if (!bytes) {
        state.SkipWithError("the config table file is missing; build lg_config_data first");
        return;
    }
    lg::Log::SetMinLevel(lg::LogLevel::Warning);
    // The span only views the buffer, so bytes must stay alive and unchanged through the loop.
    std::span<const uint8_t> span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
    for (auto _ : state) benchmark::DoNotOptimize(lg::ConfigManager::LoadConfigBytes(span, "bench").ok);
    // Total bytes over all rounds, from which the library derives a throughput: 10 rounds of a
    // 2,000-byte file count as 20,000.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes->size()));
}
BENCHMARK(BM_LoadConfigTables);

void BM_SaveUserRecord(benchmark::State& state) {
    // The process id in the name keeps two benches running at once out of each other's folder.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("lg_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The directory is set before the load, so the record is read from and saved to the scratch
    // folder.
    lg::DataDirectory::Set(dir);
    lg::SavePackage::ResetDefault();
    lg::Log::SetMinLevel(lg::LogLevel::Warning);
    lg::UserData::Load();
    int value = 0;
    // The value rises each round (1, 2, 3), so every call is a real change to save.
    for (auto _ : state) lg::UserInfo::SetKey(++value);
    // The default package is reset and the directory setting cleared before the folder they used
    // is deleted.
    lg::SavePackage::ResetDefault();
    lg::DataDirectory::Set({});
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveUserRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
