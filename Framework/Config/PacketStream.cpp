/*
 * Moves packet bytes to and from either a growable memory buffer or a caller's C++ stream. A short
 * read shows only in the returned count, while a refused seek or write throws PacketError. The
 * buffer has one position for both reading and writing, so bytes just written are read back only
 * after a Seek.
 */
#include "Framework/Config/PacketStream.h"

#include <algorithm>
#include <cstring>
#include <istream>

#include "Framework/Config/PacketError.h"

namespace lg {

// With 10 bytes and position 7, a request for 5 copies 3. Past the end Remaining gives 0, so
// nothing is copied and the position stays.
size_t MemoryPacketStream::Read(uint8_t* out, size_t n) {
    uint64_t left = *Remaining();
    size_t take = size_t(std::min<uint64_t>(n, left));
    if (take) std::memcpy(out, mData.data() + mPos, take);
    mPos += take;
    return take;
}

int MemoryPacketStream::Peek() { return mPos < mData.size() ? mData[mPos] : -1; }

void MemoryPacketStream::Write(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return;
    // resize fills with zeros: 2 bytes written at position 6 of a 4-byte buffer make it 8 long,
    // with bytes 4 and 5 zero.
    if (mPos + bytes.size() > mData.size()) mData.resize(mPos + bytes.size());
    std::memcpy(mData.data() + mPos, bytes.data(), bytes.size());
    mPos += bytes.size();
}

int64_t MemoryPacketStream::Seek(int64_t offset, SeekOrigin origin) {
    int64_t base = origin == SeekOrigin::Begin ? 0 : origin == SeekOrigin::Current ? int64_t(mPos) : int64_t(mData.size());
    // Overflow of base + offset would wrap; both are far below the limits in practice, checked anyway.
    if ((offset > 0 && base > INT64_MAX - offset) || base + offset < 0)
        throw PacketError(PacketErrorKind::BadArgument, "seek before the start of the packet");
    mPos = uint64_t(base + offset);
    return int64_t(mPos);
}

IoPacketStream::IoPacketStream(std::iostream& io) : mIn(&io), mOut(&io) {}
IoPacketStream::IoPacketStream(std::istream& in) : mIn(&in) {}

size_t IoPacketStream::Read(uint8_t* out, size_t n) {
    mIn->read(reinterpret_cast<char*>(out), std::streamsize(n));
    size_t got = size_t(mIn->gcount());
    // A short read sets eofbit and failbit, which would make later reads and tellg fail; badbit is
    // kept.
    if (got < n) mIn->clear(mIn->rdstate() & ~(std::ios::eofbit | std::ios::failbit));
    return got;
}

int IoPacketStream::Peek() {
    int c = mIn->peek();
    if (c == std::char_traits<char>::eof()) {
        mIn->clear(mIn->rdstate() & ~(std::ios::eofbit | std::ios::failbit));
        return -1;
    }
    return c & 0xFF;
}

void IoPacketStream::Write(std::span<const uint8_t> bytes) {
    if (!mOut) throw PacketError(PacketErrorKind::Unsupported, "the packet has no writer");
    mOut->write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!*mOut) throw PacketError(PacketErrorKind::Unsupported, "the stream refused the write");
}

std::optional<uint64_t> IoPacketStream::Remaining() {
    std::streampos here = mIn->tellg();
    if (here == std::streampos(-1)) {
        mIn->clear();
        return std::nullopt;
    }
    mIn->seekg(0, std::ios::end);
    std::streampos end = mIn->tellg();
    // Measuring moved the read position to the end; without this the next read would find nothing.
    mIn->seekg(here);
    if (end == std::streampos(-1) || !*mIn) {
        mIn->clear();
        mIn->seekg(here);
        return std::nullopt;
    }
    return end > here ? uint64_t(end - here) : 0;
}

}  // namespace lg
