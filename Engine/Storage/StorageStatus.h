#pragma once
// Whether saved state reaches the disk, said once. A data folder that takes
// no writes (a full disk, a read-only place, a file where the folder should
// be) would otherwise give one error line per save, hundreds in a campaign:
// the first failed write in a row is one error line, the ones after it are
// quiet until a write succeeds again. The start-up check says it before the
// first save. Main thread only.

#include <filesystem>
#include <string>
#include <string_view>

namespace lg {

class StorageStatus {
public:
    /// Start-up: whether `dir` can be created and written; false and one
    /// error line ("... the game runs without saving") when it cannot.
    static bool CheckDataFolder(const std::filesystem::path& dir);

    /// A store's write failed: one error line unless a failure was said and
    /// no write has succeeded since.
    static void WriteFailed(std::string_view what, const std::filesystem::path& file, std::string_view error);
    static void WriteSucceeded();
    /// A store that does not save at all this run (its file cannot be read
    /// and must not be overwritten); said by the store, counted here.
    static void SavingOff();

    /// Some state was not saved in this run (a failed write, a failed check,
    /// a store that does not save).
    static bool SomethingUnsaved();
    /// Forgets everything (tests).
    static void Reset();
};

}  // namespace lg
