/*
 * Ties a data folder to the life of one test, opened in SetUp and closed in TearDown, and gives
 * tests raw access to the files in it.
 */
#include "support/TempDataDir.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace lg::test {
namespace fs = std::filesystem;

void TempDataDirTest::SetUp() { mData.Open("lg_data_"); }

void TempDataDirTest::TearDown() { mData.Close(); }

void TempDataDirTest::Reopen() { FreshDataDir::Reopen(); }

std::vector<std::string> TempDataDirTest::Files() const {
    std::vector<std::string> names;
    // Directory iteration has no defined order, so the names are sorted below before a test
    // compares them.
    for (const auto& entry : fs::directory_iterator(mData.Dir())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string TempDataDirTest::ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces whatever the file held; binary mode keeps line endings as given.
void TempDataDirTest::WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace lg::test
