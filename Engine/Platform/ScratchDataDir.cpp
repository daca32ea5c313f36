/*
 * Creates a uniquely named temporary folder, makes it the data folder, and deletes it with its
 * contents on destruction.
 */
#include "Engine/Platform/ScratchDataDir.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Engine/Platform/DataDirectory.h"

namespace lg {

bool ScratchDataDir::Open() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lineguard-autoplay-XXXXXX").string();
    // mkdtemp fills in the X's in place, so pattern holds the real path afterwards.
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "Cannot make a scratch data folder under %s\n", pattern.c_str());
        return false;
    }
    mDir = pattern;
    DataDirectory::Set(mDir);
    return true;
}

ScratchDataDir::~ScratchDataDir() {
    if (mDir.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(mDir, ec);
}

}  // namespace lg
