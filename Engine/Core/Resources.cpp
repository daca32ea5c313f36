/*
 * Turns resource paths into files under an ordered list of roots, reads them, and keeps loaded
 * assets in a cache shared by the whole process. Load, in the header, asks Lookup first, then
 * Locate, which cleans the path with Normalize and searches with Find. The FromFile methods here
 * then read the file through ReadFile or ReadJson, and Store keeps the result unless the caller
 * asked for it uncached. Roots and cache sit in one object beside their mutex, and changing the
 * roots empties the cache.
 */
#include "Engine/Core/Resources.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "Engine/Json/JsonRead.h"

namespace lg {
namespace fs = std::filesystem;
namespace {

std::vector<fs::path> DefaultRoots() {
    std::vector<fs::path> roots;
    // A non-empty variable replaces the built-in roots instead of adding to them. Empty items are
    // dropped, so "a::b" gives the two roots a and b.
    if (const char* env = std::getenv("LINEGUARD_RESOURCES"); env && *env) {
        std::stringstream ss(env);
        std::string item;
        while (std::getline(ss, item, ':'))
            if (!item.empty()) roots.emplace_back(item);
        return roots;
    }
#ifdef LG_RESOURCES_DIR
    roots.emplace_back(LG_RESOURCES_DIR);
#endif
#ifdef LG_GENERATED_DIR
    roots.emplace_back(fs::path(LG_GENERATED_DIR) / "Resources");
#endif
    return roots;
}

struct Store_ {
    std::mutex mutex;
    std::vector<fs::path> roots = DefaultRoots();
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache;
};

Store_& Data() {
    // Built on the first call, which is also when the environment variable is read; later changes
    // to it have no effect.
    static Store_ data;
    return data;
}

bool HasExtension(const std::string& path, const std::vector<std::string>& extensions) {
    // The comparison is case-sensitive, and the path must be longer than the extension, so a bare
    // ".json" does not count as having one.
    for (const auto& e : extensions)
        if (path.size() > e.size() && path.compare(path.size() - e.size(), e.size(), e) == 0) return true;
    return false;
}

std::string StripKnownExtension(const std::string& path) {
    size_t slash = path.rfind('/');
    size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a directory: "v1.2/map" stays whole, while
    // "v1.2/map.json" becomes "v1.2/map".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

}  // namespace

void Resources::SetRoots(std::vector<fs::path> roots) {
    std::lock_guard lock(Data().mutex);
    Data().roots = std::move(roots);
    // Cached assets may come from the old roots, so they go under the same lock. Assets already
    // handed out live on through their shared_ptr.
    Data().cache.clear();
}

const std::vector<fs::path>& Resources::Roots() { return Data().roots; }

void Resources::PrependRoot(const fs::path& root) {
    std::vector<fs::path> roots = Roots();
    roots.insert(roots.begin(), root);
    // SetRoots takes the mutex, which is not recursive, so it must not be held here.
    SetRoots(std::move(roots));
}

std::optional<std::string> Resources::Normalize(std::string_view path) {
    std::string out;
    std::string segment;
    // Ends the current segment: empty and "." segments vanish and ".." fails the whole path. For
    // example, "a\b//./c" becomes "a/b/c". Only a whole ".." segment is refused; "a..b" is an
    // ordinary name.
    auto flush = [&]() -> bool {
        if (segment.empty() || segment == ".") {
            segment.clear();
            return true;
        }
        if (segment == "..") return false;
        if (!out.empty()) out += '/';
        out += segment;
        segment.clear();
        return true;
    };
    if (!path.empty() && (path.front() == '/' || path.front() == '\\')) return std::nullopt;
    for (char ch : path) {
        if (ch == '\0') return std::nullopt;
        if (ch == '/' || ch == '\\') {
            if (!flush()) return std::nullopt;
        } else {
            segment += ch;
        }
    }
    // The last segment has no separator after it, so it is flushed here; this also catches a
    // trailing "..".
    if (!flush()) return std::nullopt;
    // Input such as "." or "./" leaves nothing and is refused. A colon is refused because on
    // Windows it can name a drive.
    if (out.empty() || out.find(':') != std::string::npos) return std::nullopt;
    return out;
}

std::optional<fs::path> Resources::Find(std::string_view path, const std::vector<std::string>& extensions) {
    std::optional<std::string> normal = Normalize(path);
    if (!normal) return std::nullopt;
    std::vector<fs::path> roots;
    {
        std::lock_guard lock(Data().mutex);
        // Copied so that the lock is not held during the file system checks below.
        roots = Data().roots;
    }
    for (const auto& root : roots) {
        // With an error code, an unreadable or missing path counts as no match instead of
        // throwing.
        std::error_code ec;
        if (HasExtension(*normal, extensions)) {
            fs::path p = root / *normal;
            if (fs::is_regular_file(p, ec)) return p;
            continue;
        }
        // Roots are the outer loop, so an earlier root wins even if it matches only the last
        // extension in the list.
        for (const auto& e : extensions) {
            fs::path p = root / (*normal + e);
            if (fs::is_regular_file(p, ec)) return p;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::Locate(std::string_view path, const std::vector<std::string>& extensions,
                                             const char* kind, std::optional<fs::path>& file,
                                             std::string& error) {
    std::optional<std::string> normal = Normalize(path);
    if (!normal) {
        error = fmt::format("Resource path '{}' is not allowed (absolute, '..' or empty)", path);
        return std::nullopt;
    }
    file = Find(*normal, extensions);
    // The path is returned whether or not a file was found; callers must test `file` to tell
    // success from failure.
    if (file) return normal;
    // Same name with another extension: the asset exists but is of another type.
    static const std::vector<std::string> kAny = {".json", ".png", ".svg", ".wav", ".ogg", ".txt",
                                                  ".bytes", ".tsv", ".csv", ".ttf", ".ttc"};
    // Example: "Sprites/rock.png" asked for as text finds no file above. Its base "Sprites/rock"
    // is then tried with ".png", and the error says it is a .png file, not text.
    std::string base = StripKnownExtension(*normal);
    for (const auto& e : kAny) {
        if (HasExtension(base + e, extensions)) continue;
        if (Find(base + e, {e})) {
            error = fmt::format("Resource '{}' is a {} file, not {}", *normal, e, kind);
            return normal;
        }
    }
    error = fmt::format("Resource '{}' ({}) not found", *normal, kind);
    return normal;
}

std::optional<std::string> Resources::ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    // An empty file sets the fail bit on `ss`, not the bad bit on `in`, so it yields an empty
    // string, not nullopt.
    if (in.bad()) return std::nullopt;
    return ss.str();
}

std::optional<nlohmann::json> Resources::ReadJson(const fs::path& file, const std::string& resourcePath,
                                                  std::string& error, bool comments) {
    JsonLimits limits;
    limits.comments = comments;
    std::error_code ec;
    // Checked before the read, so a huge file is not read into memory first.
    if (uintmax_t size = fs::file_size(file, ec); !ec && size > limits.maxBytes) {
        error = fmt::format("{}: too large: {} bytes, at most {}", resourcePath, size, limits.maxBytes);
        return std::nullopt;
    }
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) {
        error = fmt::format("Resource '{}' could not be read", resourcePath);
        return std::nullopt;
    }
    std::string why;
    std::optional<nlohmann::json> json = ParseJson(*bytes, why, limits);
    if (!json) error = fmt::format("{}: {}", resourcePath, why);
    return json;
}

std::shared_ptr<const void> Resources::Lookup(std::type_index type, std::string_view path) {
    std::optional<std::string> normal = Normalize(path);
    if (!normal) return nullptr;
    std::lock_guard lock(Data().mutex);
    auto& cache = Data().cache;
    // The type is part of the key, so one path can be cached both as text and as JSON, and Load
    // can cast the void pointer back.
    auto it = cache.find({type, *normal});
    if (it != cache.end()) return it->second;
    // A path given with its extension finds the entry stored without it.
    it = cache.find({type, StripKnownExtension(*normal)});
    return it == cache.end() ? nullptr : it->second;
}

void Resources::Store(std::type_index type, const std::string& path, std::shared_ptr<const void> asset) {
    std::lock_guard lock(Data().mutex);
    // Replaces an entry with the same key; holders of the earlier asset keep theirs.
    Data().cache[{type, path}] = std::move(asset);
}

void Resources::ClearCache() {
    std::lock_guard lock(Data().mutex);
    Data().cache.clear();
}

std::shared_ptr<TextAsset> TextAsset::FromFile(const fs::path& file, const std::string& resourcePath,
                                               std::string& error) {
    auto bytes = Resources::ReadFile(file);
    if (!bytes) {
        error = fmt::format("Resource '{}' could not be read", resourcePath);
        return nullptr;
    }
    return std::make_shared<TextAsset>(TextAsset{resourcePath, std::move(*bytes)});
}

std::shared_ptr<JsonAsset> JsonAsset::FromFile(const fs::path& file, const std::string& resourcePath,
                                               std::string& error) {
    // ReadJson has already filled `error` on failure. Comments in the JSON stay off, its default.
    std::optional<nlohmann::json> json = Resources::ReadJson(file, resourcePath, error);
    if (!json) return nullptr;
    return std::make_shared<JsonAsset>(JsonAsset{resourcePath, std::move(*json)});
}

}  // namespace lg
