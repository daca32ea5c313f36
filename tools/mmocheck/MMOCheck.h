#pragma once
// The reward module's tables checked against the game as it ships: its
// Basic levels (from the loaded Level table) and its skin table.
//
//   ConfigManager::LoadConfig(ConfigSettings::kConfigDataPath);
//   for (const std::string& p : mmocheck::CheckShippedTables()) fmt::print("{}\n", p);

#include <string>
#include <vector>

#include "MMO/Data/MMOTableCheck.h"

namespace lg::mmocheck {

/// The game's levels (the loaded Level table's Basic rows) and skin ids;
/// `error` says why when the skin table does not load.
MMOGameFacts GameFacts(std::string& error);

/// Loads the module's three tables from the current resource roots and
/// checks them; one line per problem.
std::vector<std::string> CheckShippedTables();

}  // namespace lg::mmocheck
