#pragma once
// The byte streams a packet reads and writes: its own growable memory, a file
// stream it was given, or a read-only input stream. Reads never allocate
// ahead of the data: a memory stream knows what remains, the others grow
// their result as bytes actually arrive.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <vector>

namespace lg {

enum class SeekOrigin { Begin, Current, End };

class PacketStream {
public:
    virtual ~PacketStream() = default;
    /// Copies up to `n` bytes; returns how many there were.
    virtual size_t Read(uint8_t* out, size_t n) = 0;
    /// The next byte without consuming it, or -1 at the end.
    virtual int Peek() = 0;
    virtual void Write(std::span<const uint8_t> bytes) = 0;
    /// Bytes left to read, when the stream can tell.
    virtual std::optional<uint64_t> Remaining() = 0;
    virtual bool CanWrite() const = 0;
};

class MemoryPacketStream final : public PacketStream {
public:
    MemoryPacketStream() = default;
    explicit MemoryPacketStream(std::span<const uint8_t> bytes) : mData(bytes.begin(), bytes.end()) {}

    size_t Read(uint8_t* out, size_t n) override;
    int Peek() override;
    void Write(std::span<const uint8_t> bytes) override;
    std::optional<uint64_t> Remaining() override { return mPos < mData.size() ? mData.size() - mPos : 0; }
    bool CanWrite() const override { return true; }

    /// Moves the position; a position past the end is allowed (a write there
    /// fills the gap with zero bytes), one before the start is not.
    int64_t Seek(int64_t offset, SeekOrigin origin);
    uint64_t Position() const { return mPos; }
    const std::vector<uint8_t>& Data() const { return mData; }

private:
    std::vector<uint8_t> mData;
    uint64_t mPos = 0;
};

/// Over a caller's stream: std::iostream reads and writes (a file stream),
/// std::istream only reads.
class IoPacketStream final : public PacketStream {
public:
    explicit IoPacketStream(std::iostream& io);
    explicit IoPacketStream(std::istream& in);

    size_t Read(uint8_t* out, size_t n) override;
    int Peek() override;
    void Write(std::span<const uint8_t> bytes) override;
    std::optional<uint64_t> Remaining() override;
    bool CanWrite() const override { return mOut != nullptr; }

private:
    std::istream* mIn;
    std::iostream* mOut = nullptr;
};

}  // namespace lg
