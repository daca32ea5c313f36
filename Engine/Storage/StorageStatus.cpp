/*
 * Probes the data folder at start-up and turns the stores' write results into log lines and one
 * lasting flag. The calls share one static State whose two flags differ in life: said is cleared
 * by a successful write, so the next failure is logged again, while unsaved stays set until Reset.
 * Nothing here locks that state.
 */
#include "Engine/Storage/StorageStatus.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "Engine/Core/Log.h"

namespace lg {
namespace fs = std::filesystem;
namespace {

struct State {
    bool said = false;      // a failure was said and nothing has been written since
    bool unsaved = false;   // something was not saved in this run
};

State& Get() {
    static State state;
    return state;
}

// Writes and removes a small file in `dir`: what a save does, short of the rename.
bool TryWrite(const fs::path& dir, std::string& error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        error = "cannot create it: " + ec.message();
        return false;
    }
    std::string pattern = (dir / ".write-check-XXXXXX").string();
    // mkstemp writes the chosen name over the X's, so it needs a writable, zero-ended copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = std::string("cannot create a file in it: ") + std::strerror(errno);
        return false;
    }
    // fsync brings out a disk error that write alone may leave for later.
    bool ok = ::write(fd, "\n", 1) == 1 && ::fsync(fd) == 0;
    // errno is read before close and unlink, which may overwrite it.
    if (!ok) error = std::string("cannot write to it: ") + std::strerror(errno);
    ::close(fd);
    ::unlink(name.data());
    return ok;
}

}  // namespace

bool StorageStatus::CheckDataFolder(const fs::path& dir) {
    std::string error;
    if (TryWrite(dir, error)) return true;
    Log::Error("The data folder {} cannot be written ({}); the game runs without saving", dir.string(), error);
    // Counts as the first failure in the row, so failed saves after it stay quiet until one
    // succeeds.
    Get().said = true;
    Get().unsaved = true;
    return false;
}

void StorageStatus::WriteFailed(std::string_view what, const fs::path& file, std::string_view error) {
    State& state = Get();
    state.unsaved = true;
    if (state.said) return;
    state.said = true;
    Log::Error("Could not write the {} {}: {}; the game goes on, and saves again once writes succeed", what,
               file.string(), error);
}

void StorageStatus::WriteSucceeded() { Get().said = false; }

// Leaves said alone, so this does not silence another store's first failed write.
void StorageStatus::SavingOff() { Get().unsaved = true; }

bool StorageStatus::SomethingUnsaved() { return Get().unsaved; }

void StorageStatus::Reset() { Get() = State{}; }

}  // namespace lg
