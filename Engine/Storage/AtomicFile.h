#pragma once
// Whole-file writes that never leave a half-written file behind: the bytes go
// to a temporary file in the same folder, are flushed to the disk, and the
// temporary file is renamed over the old one. A crash at any point leaves
// either the old file or the new one, whole. Damaged files are kept, not
// deleted: they are moved or copied aside under a name with the time in it.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lg {

class AtomicFile {
public:
    /// Replaces `file` with `bytes`. On failure the old file is untouched,
    /// the temporary file is removed and `error` says why.
    static bool Write(const std::filesystem::path& file, std::string_view bytes, std::string& error);

    /// The whole file, or nothing when it does not exist or cannot be read
    /// (`error` tells which; empty when the file is simply absent).
    static std::optional<std::string> Read(const std::filesystem::path& file, std::string& error);

    /// Renames `file` to "<name>.damaged-<time>" beside it; returns the new path.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error);
    /// The same name rule, as a copy; the file stays in place.
    static std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file, std::string& error);

    /// Removes temporary files a crashed write of `file` left behind; returns how many.
    static int RemoveLeftovers(const std::filesystem::path& file);

    /// Runs after the temporary file is flushed and before the rename (tests
    /// use it to stop a write at its most delicate moment). Empty: nothing.
    static void SetBeforeRenameHook(std::function<void(const std::filesystem::path& temp)> hook);
    /// Whether writes wait for the disk (fsync; on by default). The flush
    /// guards against a power loss, which no test makes; tests that write
    /// thousands of files turn it off, as waiting for the disk is most of
    /// their time. A killed process loses nothing either way.
    static void SetFlushToDisk(bool flush);
};

}  // namespace lg
