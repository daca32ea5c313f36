/*
 * Builds the benchmarks' table of levels by instantiating every candidate template in the current
 * World and walking the resulting object tree. The file list comes from LevelFiles, and
 * CatalogLevels turns each path into one LevelEntry or one line in the skipped list. A holder
 * object lives for just one pass of the loop, so one level's objects are not counted with the
 * next. Heaviest and Largest then search the finished table and return pointers into it.
 */
#include "support/LevelCatalog.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Joint2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Template/Template.h"

namespace lg::bench {
namespace {

// A folder that is missing or can't be opened sets the error code and yields no entries, so the
// result is empty rather than an exception. The sort is needed because directory iteration has no
// defined order.
std::vector<std::filesystem::path> JsonFilesIn(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Counts the object itself plus its whole subtree, so a root with two childless children gives 3.
int CountObjects(const SceneObject& object) {
    int n = 1;
    for (size_t i = 0; i < object.ChildCount(); ++i) n += CountObjects(*object.Child(i));
    return n;
}

template <typename T>
int CountComponents(const SceneObject& root) {
    std::vector<T*> found;
    root.GetComponentsInChildren<T>(found, true);
    return int(found.size());
}

}  // namespace

std::vector<std::filesystem::path> LevelFiles() {
    std::vector<std::filesystem::path> files =
        JsonFilesIn(std::filesystem::path(LG_RESOURCES_DIR) / "Levels" / "Basic");
    // The fixtures are a fallback for an empty game folder; the two sources are not mixed.
    if (!files.empty()) return files;
    const std::filesystem::path fixtures(LG_BENCH_FIXTURES_DIR);
    files = JsonFilesIn(fixtures / "Game" / "Levels" / "Basic");
    // Each folder is sorted on its own, so the prop levels follow the Basic fixtures whatever
    // their names.
    for (auto& f : JsonFilesIn(fixtures / "PropLevels")) files.push_back(f);
    return files;
}

std::vector<LevelEntry> CatalogLevels(std::vector<std::string>* skipped) {
    std::vector<LevelEntry> levels;
    World* world = World::Current();
    if (!world) return levels;
    for (const std::filesystem::path& file : LevelFiles()) {
        std::string error;
        const std::string name = file.stem().string();
        std::shared_ptr<Template> level = Template::FromFile(file, name, error);
        SceneObject* holder = SceneObject::Create("LevelCatalogHolder");
        // Must come before Instantiate, so that the level is placed under a parent that is already
        // inactive.
        holder->SetActive(false);
        SceneObject* placed = level ? level->Instantiate(holder, &error) : nullptr;
        // Null covers both a file that gave no template and a template that failed to instantiate;
        // `error` is handed to both steps.
        if (!placed) {
            if (skipped) skipped->push_back(name + ": " + error);
            world->Destroy(holder);
            continue;
        }
        LevelEntry entry;
        entry.file = file;
        entry.name = name;
        entry.bytes = size_t(std::filesystem::file_size(file));
        entry.objects = CountObjects(*placed);
        entry.rigidbodies = CountComponents<Rigidbody2D>(*placed);
        entry.colliders = CountComponents<Collider2D>(*placed);
        entry.joints = CountComponents<Joint2D>(*placed);
        levels.push_back(entry);
        world->Destroy(holder);
    }
    return levels;
}

const LevelEntry* Heaviest(const std::vector<LevelEntry>& levels) {
    auto it = std::max_element(levels.begin(), levels.end(), [](const LevelEntry& a, const LevelEntry& b) {
        // Pairs compare the weight first and the object count just on a tie: (12, 30) beats (12,
        // 20), but (13, 1) beats both.
        return std::pair(a.Weight(), a.objects) < std::pair(b.Weight(), b.objects);
    });
    // Points into the caller's vector, so it is valid while that vector lives and isn't resized.
    return it == levels.end() ? nullptr : &*it;
}

const LevelEntry* Largest(const std::vector<LevelEntry>& levels) {
    auto it = std::max_element(levels.begin(), levels.end(), [](const LevelEntry& a, const LevelEntry& b) {
        return std::pair(a.objects, a.bytes) < std::pair(b.objects, b.bytes);
    });
    return it == levels.end() ? nullptr : &*it;
}

}  // namespace lg::bench
