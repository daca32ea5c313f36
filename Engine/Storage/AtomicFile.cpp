/*
 * Replaces, reads and sets aside whole files. Write does its work on a temporary file and touches
 * the real name only in the final rename; CopyAside is built from Read and Write, while MoveAside
 * is a single rename. The hook and the flush switch are process-wide and looked up during each
 * Write, so a change applies to every later write.
 */
#include "Engine/Storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "Engine/Core/FileDescriptorIo.h"

namespace lg {
namespace fs = std::filesystem;
namespace {

constexpr const char* kTempMarker = ".tmp-";
constexpr const char* kDamagedMarker = ".damaged-";

std::function<void(const fs::path&)>& BeforeRename() {
    static std::function<void(const fs::path&)> hook;
    return hook;
}

bool& FlushToDisk() {
    static bool flush = true;
    return flush;
}

// Reads errno, so call it straight after the failing call, before anything else can overwrite the
// value.
std::string Errno(const char* what) { return fmt::format("{}: {}", what, std::strerror(errno)); }

// The mode a new file gets from open(): what the player's umask allows of
// rw for everyone. umask can only be read by setting it; this runs on the
// main thread, and nothing else creates files meanwhile.
mode_t NewFileMode() {
    // The mask is zero only between these two calls. A mask of 022 gives 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The rename is durable only once the folder's entry is on the disk too.
void SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which means the current folder. Failure here is
    // not reported: the rename has already happened.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

fs::path AsideName(const fs::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    fs::path base = file;
    base += fmt::format("{}{}", kDamagedMarker, stamp);
    fs::path candidate = base;
    std::error_code ec;
    // Names carry whole seconds, so a second file set aside within the same second gets "-2", the
    // next "-3".
    for (int n = 2; fs::exists(candidate, ec); ++n) {
        candidate = base;
        candidate += fmt::format("-{}", n);
    }
    return candidate;
}

}  // namespace

bool AtomicFile::Write(const fs::path& file, std::string_view bytes, std::string& error) {
    // mkstemp fills in the six X's in place, so it needs a writable, zero-terminated buffer.
    // Building on the full path keeps the temporary file in the target's folder, as rename cannot
    // cross file systems.
    std::string pattern = file.string() + kTempMarker + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = Errno("cannot create a temporary file");
        return false;
    }
    fs::path temp(name.data());
    // mkstemp makes the file private; the new file keeps the old one's mode,
    // or takes the one any new file of the player's would have.
    struct stat old {};
    ::fchmod(fd, ::stat(file.c_str(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode());
    bool ok = WriteAll(fd, bytes.data(), bytes.size());
    if (!ok) error = Errno("cannot write");
    // The bytes must reach the disk before the rename, or a power loss could leave the new name on
    // incomplete contents.
    if (ok && FlushToDisk() && ::fsync(fd) != 0) {
        ok = false;
        error = Errno("cannot flush to the disk");
    }
    // Close runs even after a failure, so the descriptor is never leaked; its own error is
    // recorded only when no earlier one would be overwritten.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = Errno("cannot close");
    }
    if (ok && BeforeRename()) BeforeRename()(temp);
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
        ok = false;
        error = Errno("cannot replace the file");
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    if (FlushToDisk()) SyncFolder(file.parent_path());
    return true;
}

std::optional<std::string> AtomicFile::Read(const fs::path& file, std::string& error) {
    // Cleared first, so that none with an empty error can only mean the file is absent.
    error.clear();
    std::error_code ec;
    if (!fs::exists(file, ec)) return std::nullopt;
    if (!fs::is_regular_file(file, ec)) {
        error = "not a regular file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = Errno("cannot open");
        return std::nullopt;
    }
    std::ostringstream ss;
    // An empty file inserts no characters, which sets the fail bit on ss, not on in; the result is
    // an empty string, not none.
    ss << in.rdbuf();
    if (in.bad()) {
        error = "cannot read";
        return std::nullopt;
    }
    return ss.str();
}

std::optional<fs::path> AtomicFile::MoveAside(const fs::path& file, std::string& error) {
    fs::path aside = AsideName(file);
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        error = Errno("cannot move it aside");
        return std::nullopt;
    }
    // Done whatever SetFlushToDisk says; that switch governs only Write.
    SyncFolder(file.parent_path());
    return aside;
}

std::optional<fs::path> AtomicFile::CopyAside(const fs::path& file, std::string& error) {
    std::string readError;
    std::optional<std::string> bytes = Read(file, readError);
    if (!bytes) {
        // Read leaves the error empty for an absent file, so the reason is supplied here.
        error = readError.empty() ? "the file is gone" : readError;
        return std::nullopt;
    }
    fs::path aside = AsideName(file);
    if (!Write(aside, *bytes, error)) return std::nullopt;
    return aside;
}

// Matches by name alone, so a temporary file of a Write still in progress on the same file would
// be removed too; call it when none is running.
int AtomicFile::RemoveLeftovers(const fs::path& file) {
    std::string prefix = file.filename().string() + kTempMarker;
    fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // rfind from position 0 tests for a prefix: for "save.dat", "save.dat.tmp-a1B2c3" matches,
        // while "save.dat" and its damaged copies stay.
        if (name.rfind(prefix, 0) == 0 && it->is_regular_file(ec) && fs::remove(it->path(), ec)) ++removed;
    }
    return removed;
}

void AtomicFile::SetBeforeRenameHook(std::function<void(const fs::path&)> hook) { BeforeRename() = std::move(hook); }

void AtomicFile::SetFlushToDisk(bool flush) { FlushToDisk() = flush; }

}  // namespace lg
