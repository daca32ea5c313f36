#pragma once
// A file mapped read-only into memory for as long as this object lives:
// its pages are read when first touched, with no read or seek calls, as
// FreeType maps a font file it opens by name itself.

#include <cstddef>
#include <string>

namespace lg {

class MappedFile {
public:
    /// Maps `path`; an empty, missing or unreadable file maps nothing
    /// (Data() null; Error() says why).
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const void* Data() const { return mData; }
    size_t Size() const { return mSize; }
    const std::string& Error() const { return mError; }

private:
    void* mData = nullptr;
    size_t mSize = 0;
    std::string mError;
};

}  // namespace lg
