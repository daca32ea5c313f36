#pragma once
// A GET that blocks the calling thread until the reply is in, for the rare
// caller that reads a file through a URL and cannot wait a frame. It always
// ends: a time-out and a size cap bound it, and only the schemes the caller
// names are spoken (no redirects), so a URL cannot lead it elsewhere.

#include <chrono>
#include <cstddef>
#include <string>

namespace lg {

struct BlockingGetLimits {
    std::chrono::milliseconds timeout{5000};
    size_t maxBytes = 4 * 1024 * 1024;
    /// libcurl's comma-separated scheme list, e.g. "file" or "http,https".
    std::string schemes = "file";
};

struct BlockingGetResult {
    bool ok = false;
    std::string body;   // the reply, whole; empty unless ok
    std::string error;  // why not, when not ok
};

BlockingGetResult BlockingGet(const std::string& url, const BlockingGetLimits& limits = {});

}  // namespace lg
