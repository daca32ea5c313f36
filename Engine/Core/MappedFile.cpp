/*
 * Opens, checks and maps a file in the constructor and unmaps it in the destructor. Failure leaves
 * the data null and a message in mError, without throwing.
 */
#include "Engine/Core/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace lg {

MappedFile::MappedFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        mError = std::strerror(errno);
        return;
    }
    struct stat st {};
    // mmap refuses a zero length, and only a regular file's st_size is sure to give its content
    // length.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) {
        mError = "not a readable file";
    } else {
        void* data = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (data == MAP_FAILED) {
            mError = std::strerror(errno);
        } else {
            mData = data;
            mSize = size_t(st.st_size);
        }
    }
    ::close(fd);  // the mapping holds the file
}

MappedFile::~MappedFile() {
    // munmap needs the same length that was mapped.
    if (mData) ::munmap(mData, mSize);
}

}  // namespace lg
