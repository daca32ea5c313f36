#pragma once
// The level templates the benchmarks choose from: the game's Basic levels
// when there are any, else the test fixture levels. Each is placed once
// (under an inactive holder, so nothing wakes) and counted, so "the
// heaviest level" and "the largest level" follow whatever levels exist.

#include <filesystem>
#include <string>
#include <vector>

namespace lg::bench {

struct LevelEntry {
    std::filesystem::path file;
    std::string name;  // the file's stem
    size_t bytes = 0;
    int objects = 0;
    int rigidbodies = 0;
    int colliders = 0;
    int joints = 0;

    /// The physics load: what the solver and the broad phase work on.
    int Weight() const { return rigidbodies + colliders + joints; }
};

/// The candidate template files, in name order.
std::vector<std::filesystem::path> LevelFiles();

/// Places and counts every candidate; templates that fail to place are left
/// out (and named in `skipped`). Needs a current world with the resource
/// roots set and the game's component types registered.
std::vector<LevelEntry> CatalogLevels(std::vector<std::string>* skipped = nullptr);

/// The most rigidbodies, colliders and joints; ties to more objects. Null for none.
const LevelEntry* Heaviest(const std::vector<LevelEntry>& levels);
/// The most objects placed; ties to the bigger file. Null for none.
const LevelEntry* Largest(const std::vector<LevelEntry>& levels);

}  // namespace lg::bench
