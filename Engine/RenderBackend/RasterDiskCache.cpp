/*
 * Keeps rasterised sprites as files that are checked in full before their pixels are handed back.
 * Load opens the file named for the path and size, then compares header, source hash, length and
 * checksum; a mismatch yields nothing. Store writes the same layout to a temporary file and
 * renames it over the entry, so a reader does not meet a half-written one. Both note entry names
 * in a shared set, which tells the cleanup inside Store which sizes to spare.
 */
#include "Engine/RenderBackend/RasterDiskCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Engine/Core/FileDescriptorIo.h"
#include "Engine/Core/Log.h"

namespace lg {
namespace {

constexpr char kMagic[8] = {'L', 'G', 'R', 'A', 'S', 'T', '1', '\n'};

struct Header {
    char magic[8];
    uint32_t width;
    uint32_t height;
    uint64_t sourceHash;
    uint64_t pixelSum;
};
// The header is written and read as raw memory, so its layout is the file format: 8 + 4 + 4 + 8 +
// 8 bytes, no padding. A changed field needs a new magic, or old files would be misread.
static_assert(sizeof(Header) == 32);

uint64_t HashBytes(std::string_view bytes) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

/// A checksum of the pixels: four interleaved lanes, so it costs a fraction
/// of reading them.
uint64_t PixelSum(const uint32_t* pixels, size_t count) {
    uint64_t lane[4] = {1, 2, 3, 4};
    size_t i = 0;
    for (; i + 4 <= count; i += 4)
        for (int k = 0; k < 4; ++k) lane[k] = (lane[k] ^ pixels[i + k]) * 1099511628211ull;
    // With 10 pixels the lanes take the first 8 and the last two go into lane 0.
    for (; i < count; ++i) lane[0] = (lane[0] ^ pixels[i]) * 1099511628211ull;
    return lane[0] ^ (lane[1] << 1) ^ (lane[2] << 2) ^ (lane[3] << 3) ^ count;
}

// The hash is padded to 16 digits and closed by a dash, so one prefix cannot be the start of
// another.
std::string EntryPrefix(std::string_view spritePath) { return fmt::format("{:016x}-", HashBytes(spritePath)); }

bool SizeAllowed(int width, int height) {
    return width > 0 && height > 0 && width <= RasterDiskCache::kMaxSide && height <= RasterDiskCache::kMaxSide;
}

}  // namespace

std::filesystem::path RasterDiskCache::EntryFile(std::string_view spritePath, int width, int height) const {
    return mFolder / fmt::format("{}{}x{}.raster", EntryPrefix(spritePath), width, height);
}

void RasterDiskCache::RemoveUnusedSizes(std::string_view spritePath) const {
    const std::string prefix = EntryPrefix(spritePath);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(mFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Entries this run has read or stored stay, as do names without the .raster ending, such
        // as temporary files being written.
        if (name.rfind(prefix, 0) == 0 && name.ends_with(".raster") && !mUsed.count(name)) {
            std::error_code removeError;
            std::filesystem::remove(it->path(), removeError);
        }
    }
}

std::optional<std::vector<uint32_t>> RasterDiskCache::Load(std::string_view spritePath, std::string_view svgBytes,
                                                           int width, int height) const {
    if (!SizeAllowed(width, height)) return std::nullopt;
    const std::filesystem::path file = EntryFile(spritePath, width, height);
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;  // not made yet
    // Noted before the checks, so even an entry rejected below is spared when another size of the
    // sprite is stored.
    mUsed.insert(file.filename().string());
    // Closes the descriptor, so each rejection after the open must return through here.
    auto ignored = [&](const char* why) -> std::optional<std::vector<uint32_t>> {
        ::close(fd);
        Log::Info("Sprite raster cache: the entry for '{}' is {}; made again", spritePath, why);
        return std::nullopt;
    };
    const size_t count = size_t(width) * size_t(height);
    // Only a file of exactly the size asked for is read: its header cannot
    // make it read more.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return ignored("not a readable file");
    Header header{};
    if (!ReadAll(fd, &header, sizeof header) || std::memcmp(header.magic, kMagic, sizeof kMagic) != 0)
        return ignored("damaged (no header)");
    if (header.width != uint32_t(width) || header.height != uint32_t(height))
        return ignored(fmt::format("of another size ({} x {})", header.width, header.height).c_str());
    // The file name depends on path and size alone; this hash is what notices edited art.
    if (header.sourceHash != HashBytes(svgBytes)) return ignored("of other art");
    // A 2 x 3 raster must be exactly 32 + 24 = 56 bytes long.
    if (uint64_t(st.st_size) != sizeof(Header) + count * 4) return ignored("damaged (cut or padded)");
    std::vector<uint32_t> pixels(count);
    if (!ReadAll(fd, pixels.data(), count * 4)) return ignored("damaged (cut)");
    if (PixelSum(pixels.data(), count) != header.pixelSum) return ignored("damaged (its pixels fail their checksum)");
    ::close(fd);
    return pixels;
}

void RasterDiskCache::Store(std::string_view spritePath, std::string_view svgBytes, int width, int height,
                            const void* pixels, int pitch) const {
    if (!SizeAllowed(width, height) || pitch < width * 4) return;
    auto failed = [&](const std::string& why) {
        // The exchange sets the flag and returns its old value, so later failures stay silent.
        if (!std::exchange(mWriteFailed, true))
            Log::Warn("Sprite raster cache: cannot write in {} ({}); sprites are rasterised at every start",
                      mFolder.string(), why);
    };
    std::error_code ec;
    std::filesystem::create_directories(mFolder, ec);
    if (ec) return failed(ec.message());
    const std::filesystem::path file = EntryFile(spritePath, width, height);
    // Must come before the cleanup, which would otherwise delete this size's existing entry before
    // its replacement is written.
    mUsed.insert(file.filename().string());
    RemoveUnusedSizes(spritePath);
    // In the same folder as the entry, because rename cannot cross file systems. mkstemp replaces
    // the X's in place, so temp then holds the real name.
    std::string temp = file.string() + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return failed(std::strerror(errno));
    // Source rows may carry padding up to the pitch; the file and its checksum hold packed rows,
    // as Load expects.
    std::vector<uint32_t> packed(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(packed.data() + size_t(y) * size_t(width), static_cast<const char*>(pixels) + size_t(y) * size_t(pitch),
                    size_t(width) * 4);
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.width = uint32_t(width);
    header.height = uint32_t(height);
    header.sourceHash = HashBytes(svgBytes);
    header.pixelSum = PixelSum(packed.data(), packed.size());
    // Not synced: a cut file is found out and made again, and a cache is not worth waiting on the disk for.
    const bool ok = WriteAll(fd, &header, sizeof header) && WriteAll(fd, packed.data(), packed.size() * 4);
    // Saved because close may overwrite errno.
    const int error = errno;
    // close comes first in the condition so that it runs even after a failed write.
    if (::close(fd) != 0 || !ok) {
        ::unlink(temp.c_str());
        return failed(std::strerror(ok ? errno : error));
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        // Saved before unlink, which may set errno itself.
        const int renameError = errno;
        ::unlink(temp.c_str());
        failed(std::strerror(renameError));
    }
}

}  // namespace lg
