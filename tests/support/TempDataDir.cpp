#include "support/TempDataDir.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

#include "Engine/Platform/DataDirectory.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/SavePackage.h"

namespace lg::test {
namespace fs = std::filesystem;

void TempDataDirTest::SetUp() {
    static std::atomic<int> serial{0};
    mDir = fs::temp_directory_path() / ("lg_data_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    fs::remove_all(mDir);
    fs::create_directories(mDir);
    DataDirectory::Set(mDir);
    Reopen();
}

void TempDataDirTest::TearDown() {
    Reopen();
    DataDirectory::Set({});
    std::error_code ec;
    fs::remove_all(mDir, ec);
}

void TempDataDirTest::Reopen() {
    SavePackage::ResetDefault();
    Preferences::ResetDefault();
}

std::vector<std::string> TempDataDirTest::Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(mDir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string TempDataDirTest::ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void TempDataDirTest::WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace lg::test
