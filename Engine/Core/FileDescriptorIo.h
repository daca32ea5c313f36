#pragma once
// Whole reads and writes on a file descriptor: read() and write() may move
// fewer bytes than asked and may be cut short by a signal.

#include <cstddef>

namespace lg {

/// Reads exactly `n` bytes into `out`; false at an error or the file's end first.
bool ReadAll(int fd, void* out, size_t n);
/// Writes all `n` bytes of `data`; false at an error.
bool WriteAll(int fd, const void* data, size_t n);

}  // namespace lg
