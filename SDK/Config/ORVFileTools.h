#pragma once
// Files of the application's data folder (the game's first resource root)
// reached through a URL, the way the platform's web request reads them.

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace lg {

class ORVFileTools {
public:
    static constexpr std::string_view kScheme = "file://";
    static constexpr std::string_view kSeparator = "/";
    /// The blocking read always ends: within this time, and with at most this many bytes.
    static constexpr std::chrono::milliseconds kTimeout{5000};
    static constexpr size_t kMaxBytes = 1024 * 1024;

    /// The application's data folder: the first resource root.
    static std::string DataPath();
    /// The scheme, the data folder, the separator and the file name, with
    /// every character a URL may not hold as it is percent-encoded.
    static std::string GetFileURL(const std::string& fileName);
    /// Reads the file through its URL, blocking the caller. An error line
    /// names the URL first (the SDK logger's, always written). A read that
    /// fails, takes too long or is too large is one more error line and
    /// answers the blank text.
    static std::string WebRequestFile(const std::string& fileName);
};

}  // namespace lg
