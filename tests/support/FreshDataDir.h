#pragma once
// A fresh, empty data folder for one test, for fixtures that cannot derive
// from TempDataDirTest: the save package and the preferences open their
// files there until Close, which removes it.

#include <filesystem>
#include <string>

namespace lg::test {

class FreshDataDir {
public:
    /// Makes an empty folder named `prefix` + a unique number and points the data folder at it.
    void Open(const std::string& prefix);
    /// Drops the open save package and preferences and what the storage
    /// status has said, as a restart of the game would.
    static void Reopen();
    /// Restores the default data folder and removes the folder.
    void Close();
    const std::filesystem::path& Dir() const { return mDir; }

private:
    std::filesystem::path mDir;
};

}  // namespace lg::test
