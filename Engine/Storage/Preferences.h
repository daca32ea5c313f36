#pragma once
// Small typed values under text keys: whole numbers (32- and 64-bit),
// decimals, flags and texts, in
// one file of the data folder, written atomically on every change (while
// writes are held, at their release: JsonStoreFile::HoldWrites). A key
// holds one value of one type; asking for another type answers the fallback.
// Everything runs on the main thread.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "Engine/Storage/JsonStoreFile.h"

namespace lg {

class Preferences {
public:
    static constexpr const char* kFileName = "preferences.json";

    explicit Preferences(std::filesystem::path file);

    /// The preferences in the data folder, opened on first use.
    static Preferences& Default();
    /// Closes the default store; the next Default() opens the data folder's file anew.
    static void ResetDefault();

    const std::filesystem::path& File() const { return mStore.File(); }

    /// Writes what a failed write left in memory; true when nothing is left.
    bool Flush() { return mStore.Flush(); }

    bool Has(std::string_view key);
    void Delete(std::string_view key);

    int GetInt(std::string_view key, int fallback = 0);
    int64_t GetInt64(std::string_view key, int64_t fallback = 0);
    bool GetFlag(std::string_view key, bool fallback = false);
    float GetFloat(std::string_view key, float fallback = 0.0f);
    std::string GetText(std::string_view key, std::string_view fallback = {});

    void SetInt(std::string_view key, int value);
    void SetInt64(std::string_view key, int64_t value);
    void SetFlag(std::string_view key, bool value);
    void SetFloat(std::string_view key, float value);
    /// Malformed UTF-8 in `value` is stored as U+FFFD.
    void SetText(std::string_view key, std::string_view value);

private:
    const nlohmann::json* Find(std::string_view key, const char* type);
    void Set(std::string_view key, const char* type, nlohmann::json value);

    JsonStoreFile mStore;
};

}  // namespace lg
