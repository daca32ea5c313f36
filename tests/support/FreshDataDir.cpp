/*
 * Gives a test its own data folder by creating it, pointing DataDirectory at it and dropping the
 * storage singletons, so that they open their files anew. Pair each Open with a Close.
 */
#include "support/FreshDataDir.h"

#include <unistd.h>

#include <atomic>

#include "Engine/Platform/DataDirectory.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/SavePackage.h"
#include "Engine/Storage/StorageStatus.h"

namespace lg::test {
namespace fs = std::filesystem;

void FreshDataDir::Open(const std::string& prefix) {
    static std::atomic<int> serial{0};
    // The process id separates parallel test processes and the serial separates folders within
    // one: prefix "a_" in process 812 gives "a_812_0", then "a_812_1".
    mDir = fs::temp_directory_path() / (prefix + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    fs::remove_all(mDir);
    fs::create_directories(mDir);
    DataDirectory::Set(mDir);
    Reopen();
}

void FreshDataDir::Reopen() {
    SavePackage::ResetDefault();
    Preferences::ResetDefault();
    StorageStatus::Reset();  // a new process has said nothing yet
}

void FreshDataDir::Close() {
    Reopen();
    DataDirectory::Set({});
    std::error_code ec;
    if (!mDir.empty()) fs::remove_all(mDir, ec);
}

}  // namespace lg::test
