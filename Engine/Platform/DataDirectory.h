#pragma once
// Where saved state lives: --data-dir when given, else $XDG_DATA_HOME/lineguard,
// else ~/.local/share/lineguard.

#include <filesystem>

namespace lg {

class DataDirectory {
public:
    static void Set(std::filesystem::path dir);
    /// The folder, created when missing (quietly: see StorageStatus).
    static std::filesystem::path Get();
    static std::filesystem::path Default();
};

}  // namespace lg
