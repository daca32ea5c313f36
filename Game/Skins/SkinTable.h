#pragma once
// The skin table the game reads, and the hook that makes the player record
// accept exactly the skins the table knows.

#include <string>

#include "Game/Skins/SkinInfoDataConfig.h"

namespace lg {

/// The game's skin table.
SkinInfoDataConfig& PlayerSkinTable();

/// Installs the table's lookup as the player record's skin check
/// (UserInfo::SetSkinTableCheck).
void InstallSkinTableCheck();

/// A placed copy's name with every copy-name marker removed.
std::string NormalizedCopyName(std::string name);

}  // namespace lg
