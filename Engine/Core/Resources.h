#pragma once
// Assets loaded by resource path ("Levels/Basic/Level_001", "Sprites/rock"),
// searched in the resource roots. Paths use "/" (a "\" is read as "/"), never
// leave the roots (no "..", no absolute paths), and may omit the extension.
// Each asset type names the extensions it accepts; a path that exists only
// with another extension is a type mismatch. Loaded assets are cached.
//
// An asset type T provides:
//   static constexpr const char* kKind;                       // "template"
//   static std::vector<std::string> Extensions();             // {".json"}
//   static std::shared_ptr<T> FromFile(const std::filesystem::path& file,
//                                      const std::string& resourcePath, std::string& error);

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Engine/Core/Log.h"

namespace lg {

/// Raw bytes of a file.
struct TextAsset {
    static constexpr const char* kKind = "text";
    static std::vector<std::string> Extensions() { return {".txt", ".json", ".bytes", ".tsv", ".csv"}; }
    static std::shared_ptr<TextAsset> FromFile(const std::filesystem::path& file,
                                               const std::string& resourcePath, std::string& error);
    std::string path;
    std::string bytes;
};

/// A parsed JSON settings file.
struct JsonAsset {
    static constexpr const char* kKind = "JSON settings";
    static std::vector<std::string> Extensions() { return {".json"}; }
    static std::shared_ptr<JsonAsset> FromFile(const std::filesystem::path& file,
                                               const std::string& resourcePath, std::string& error);
    std::string path;
    nlohmann::json json;
};

class Resources {
public:
    /// Search roots, first match wins. Defaults: $LINEGUARD_RESOURCES
    /// (colon-separated), else the source tree's Resources and the build's
    /// generated resources.
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& Roots();
    /// Puts a root in front of the others (a command line's --resources).
    static void PrependRoot(const std::filesystem::path& root);

    /// Normalised path, or nullopt when it is unsafe (absolute, "..", empty).
    static std::optional<std::string> Normalize(std::string_view path);
    /// The file for a path with one of the extensions (or the path itself
    /// when it already ends in one).
    static std::optional<std::filesystem::path> Find(std::string_view path,
                                                     const std::vector<std::string>& extensions);
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);
    /// A JSON data file read through the guarded parse (ParseJson): nothing
    /// and one line in `error` ("<resourcePath>: why") for a file that is
    /// missing, too large, nested too deep or not valid JSON.
    static std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file, const std::string& resourcePath,
                                                  std::string& error, bool comments = false);

    /// Whether a loaded asset stays in the cache for the next Load.
    enum class Keep { Cached, Uncached };

    /// `Keep::Uncached` for assets read once and held by their user (a
    /// level's own template), so a campaign does not keep every one.
    template <typename T>
    static std::shared_ptr<const T> Load(std::string_view path, std::string* error = nullptr,
                                         Keep keep = Keep::Cached) {
        std::string message;
        std::shared_ptr<const void> cached = Lookup(typeid(T), path);
        if (cached) return std::static_pointer_cast<const T>(cached);
        std::optional<std::filesystem::path> file;
        std::optional<std::string> normal = Locate(path, T::Extensions(), T::kKind, file, message);
        if (file) {
            std::shared_ptr<T> asset = T::FromFile(*file, *normal, message);
            if (asset) {
                if (keep == Keep::Cached) Store(typeid(T), *normal, asset);
                return asset;
            }
        }
        // With an error slot the caller reports; without one the failure is logged here.
        if (error) *error = message;
        else Log::Error("{}", message);
        return nullptr;
    }
    template <typename T>
    static bool Exists(std::string_view path) {
        return Find(path, T::Extensions()).has_value();
    }
    static void ClearCache();

private:
    static std::shared_ptr<const void> Lookup(std::type_index type, std::string_view path);
    static void Store(std::type_index type, const std::string& path, std::shared_ptr<const void> asset);
    /// Finds the file or explains why not (unsafe path, missing, other type).
    static std::optional<std::string> Locate(std::string_view path,
                                             const std::vector<std::string>& extensions,
                                             const char* kind,
                                             std::optional<std::filesystem::path>& file,
                                             std::string& error);
};

}  // namespace lg
