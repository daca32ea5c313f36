#pragma once
// A fresh, empty data folder for one test: the save package and the
// preferences open their files there, and it is removed afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/FreshDataDir.h"

namespace lg::test {

class TempDataDirTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Drops the open save package and preferences, as a restart of the game would.
    void Reopen();
    std::filesystem::path Dir() const { return mData.Dir(); }
    /// Names of the files in the folder, sorted.
    std::vector<std::string> Files() const;
    static std::string ReadAll(const std::filesystem::path& file);
    static void WriteAll(const std::filesystem::path& file, const std::string& bytes);

private:
    FreshDataDir mData;
};

}  // namespace lg::test
