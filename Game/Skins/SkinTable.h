#pragma once
// The skin table the game reads (the application root's), and the hook that
// makes the player record accept exactly the skins the table knows.

#include "Game/Skins/SkinInfoDataConfig.h"

namespace lg {

/// The root's skin table. Without a root (tools, screen tests) the table at
/// its default path, loaded once.
SkinInfoDataConfig& PlayerSkinTable();

/// Installs the table's lookup as the player record's skin check
/// (UserInfo::SetSkinTableCheck). The root does it at start-up.
void InstallSkinTableCheck();

}  // namespace lg
