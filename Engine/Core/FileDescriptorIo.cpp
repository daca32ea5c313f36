/*
 * Loops over the system calls until the whole count has moved, advancing past each partial
 * transfer. A count of zero succeeds without a call.
 */
#include "Engine/Core/FileDescriptorIo.h"

#include <unistd.h>

#include <cerrno>

namespace lg {

bool ReadAll(int fd, void* out, size_t n) {
    auto* p = static_cast<char*>(out);
    while (n > 0) {
        const ssize_t got = ::read(fd, p, n);
        if (got < 0 && errno == EINTR) continue;
        // Zero means the file ended early; the bytes already read stay in the buffer.
        if (got <= 0) return false;
        p += got;
        n -= size_t(got);
    }
    return true;
}

bool WriteAll(int fd, const void* data, size_t n) {
    const auto* p = static_cast<const char*>(data);
    while (n > 0) {
        const ssize_t put = ::write(fd, p, n);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        p += put;
        n -= size_t(put);
    }
    return true;
}

}  // namespace lg
