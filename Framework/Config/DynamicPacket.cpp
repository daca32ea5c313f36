// Construction, stream access, scalars and texts of the packet.

#include "Framework/Config/DynamicPacket.h"

#include <limits>
#include <utility>

#include "Engine/Text/Utf8.h"
#include "Framework/Config/BlankText.h"

namespace lg {
namespace {

// The most ReadUtf8 adds to its buffer before it has read the bytes to fill it.
constexpr size_t kReadChunk = 64 * 1024;
// The largest value a 16-bit count field can hold.
constexpr size_t kMaxShortCount = 0xFFFF;

[[noreturn]] void EndOfData() { throw PacketError(PacketErrorKind::EndOfData, "unexpected end of the packet data"); }

// One byte per character: ASCII as it is, anything else as '?'.
std::string ToAscii(std::string_view text) {
    std::string out;
    for (size_t pos = 0; pos < text.size();) {
        utf8::Decoded d = utf8::DecodeAt(text, pos);
        // One '?' stands for a whole decoded character, not for each of its bytes: a two-byte "é"
        // gives a single '?'.
        out += d.codePoint < 0x80 ? char(d.codePoint) : '?';
        pos += d.length;
    }
    return out;
}

std::string ToUtf16Bytes(std::string_view text) {
    std::u16string units = utf8::ToUtf16(text);
    std::string bytes;
    bytes.reserve(units.size() * 2);
    for (char16_t u : units) {
        // The low byte goes first whatever the machine's byte order: 'A' becomes 41 00. A
        // character outside the basic plane is two units, so four bytes.
        bytes += char(u & 0xFF);
        bytes += char(u >> 8);
    }
    return bytes;
}

// The span borrows the text's memory, so the string behind it must live until the write is done.
std::span<const uint8_t> AsBytes(std::string_view s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

}  // namespace

// --- construction and stream access ------------------------------------------

DynamicPacket::DynamicPacket() {
    auto memory = std::make_unique<MemoryPacketStream>();
    // The raw pointer is taken before the move empties `memory`. The stream object itself stays
    // where it is, so mMemory is valid as long as `stream` owns it.
    mMemory = memory.get();
    stream = std::move(memory);
}

DynamicPacket::DynamicPacket(std::span<const uint8_t> bytes) {
    auto memory = std::make_unique<MemoryPacketStream>(bytes);
    mMemory = memory.get();
    stream = std::move(memory);
}

DynamicPacket::DynamicPacket(std::span<const uint8_t> bytes, int32_t offset, int32_t count) {
    // The sum is taken in 64 bits, where two int32 values cannot overflow. The sign tests come
    // first because a negative value converts to a huge one: -1 and 1 would wrap to a sum of 0 and
    // pass.
    if (offset < 0 || count < 0 || uint64_t(offset) + uint64_t(count) > bytes.size())
        throw PacketError(PacketErrorKind::BadArgument, "offset and count lie outside the bytes");
    auto memory = std::make_unique<MemoryPacketStream>(bytes.subspan(size_t(offset), size_t(count)));
    mMemory = memory.get();
    stream = std::move(memory);
}

// A packet over a standard stream sets no mMemory, so the calls that go through Memory() refuse
// it.
DynamicPacket::DynamicPacket(std::iostream& fs) : stream(std::make_unique<IoPacketStream>(fs)) {}
DynamicPacket::DynamicPacket(std::istream& reader) : stream(std::make_unique<IoPacketStream>(reader)) {}
DynamicPacket::~DynamicPacket() = default;

// The source's mMemory is cleared along with its stream; otherwise its Memory() would hand out a
// stream that now belongs to this packet.
DynamicPacket::DynamicPacket(DynamicPacket&& other) noexcept
    : stream(std::move(other.stream)), mMemory(std::exchange(other.mMemory, nullptr)) {}

DynamicPacket& DynamicPacket::operator=(DynamicPacket&& other) noexcept {
    stream = std::move(other.stream);
    mMemory = std::exchange(other.mMemory, nullptr);
    return *this;
}

// The one gate for seeking, the position and access to the whole buffer, which need a memory
// stream.
MemoryPacketStream& DynamicPacket::Memory() const {
    if (!mMemory) throw PacketError(PacketErrorKind::Unsupported, "the packet has no memory stream of its own");
    return *mMemory;
}

int64_t DynamicPacket::Seek(int64_t offset, SeekOrigin loc) { return Memory().Seek(offset, loc); }
std::vector<uint8_t> DynamicPacket::ToArray() const { return Memory().Data(); }
int32_t DynamicPacket::PackGetLength() const { return int32_t(Memory().Data().size()); }
// Hands out a reference where ToArray returns a copy, so the result must not be used after the
// packet's stream is gone.
const std::vector<uint8_t>& DynamicPacket::PackGetBuffer() const { return Memory().Data(); }
int64_t DynamicPacket::Position() const { return int64_t(Memory().Position()); }

// --- raw bytes -----------------------------------------------------------------

bool DynamicPacket::Require(uint64_t bytes) {
    // A stream that cannot tell its remaining length passes this test and gives false; its
    // shortage shows only when a read comes up short.
    std::optional<uint64_t> left = stream->Remaining();
    if (left && *left < bytes) EndOfData();
    return left.has_value();
}

void DynamicPacket::ReadRaw(uint8_t* out, size_t n) {
    // With a known length, a shortage is found before a byte is consumed. The count test after the
    // read covers streams of unknown length.
    Require(n);
    if (stream->Read(out, n) != n) EndOfData();
}

void DynamicPacket::WriteRaw(std::span<const uint8_t> bytes) {
    if (!stream->CanWrite()) throw PacketError(PacketErrorKind::Unsupported, "the packet has no writer");
    stream->Write(bytes);
}

// --- scalars -----------------------------------------------------------------------

bool DynamicPacket::PackReadBoolean() { return ReadScalar<bool>(); }
uint8_t DynamicPacket::PackReadByte() { return ReadScalar<uint8_t>(); }
int8_t DynamicPacket::PackReadSByte() { return ReadScalar<int8_t>(); }
int16_t DynamicPacket::PackReadInt16() { return ReadScalar<int16_t>(); }
uint16_t DynamicPacket::PackReadUInt16() { return ReadScalar<uint16_t>(); }
int32_t DynamicPacket::PackReadInt32() { return ReadScalar<int32_t>(); }
uint32_t DynamicPacket::PackReadUInt32() { return ReadScalar<uint32_t>(); }
int64_t DynamicPacket::PackReadInt64() { return ReadScalar<int64_t>(); }
uint64_t DynamicPacket::PackReadUInt64() { return ReadScalar<uint64_t>(); }
float DynamicPacket::PackReadFloat() { return ReadScalar<float>(); }
double DynamicPacket::PackReadDouble() { return ReadScalar<double>(); }

Decimal DynamicPacket::PackReadDecimal() {
    // Asks for all four words at once, so a known shortage fails before the first word is taken.
    Require(16);
    uint32_t lo = ReadScalar<uint32_t>(), mid = ReadScalar<uint32_t>(), hi = ReadScalar<uint32_t>();
    uint32_t flags = ReadScalar<uint32_t>();
    Decimal value;
    if (!Decimal::FromBits(lo, mid, hi, flags, value))
        throw PacketError(PacketErrorKind::BadData, "the bytes are no decimal number (bad flags)");
    return value;
}

// End means no byte was left and `out` is untouched; Truncated means the data stopped inside a
// sequence. A malformed sequence still counts as Ok, with the replacement character in `out`.
DynamicPacket::CharRead DynamicPacket::ReadCodePoint(char32_t& out) {
    // Byte by byte with a look-ahead, so that a byte which cannot continue the
    // sequence stays in the stream and starts the next character.
    int first = stream->Peek();
    if (first < 0) return CharRead::End;
    uint8_t lead = 0;
    stream->Read(&lead, 1);
    // A length of 1 is the byte itself. A length of 0 marks a byte that cannot start a sequence
    // and leaves the replacement character.
    size_t need = utf8::SequenceLength(lead);
    out = utf8::kReplacement;
    if (need == 1) out = lead;
    if (need <= 1) return CharRead::Ok;
    // Keeps the payload bits of the lead byte: E2 starts three bytes, so the mask is FF >> 4 = 0F
    // and leaves 2.
    char32_t cp = lead & (0xFF >> (need + 1));
    for (size_t i = 1; i < need; ++i) {
        int next = stream->Peek();
        if (next < 0) return CharRead::Truncated;
        // The second byte has a range that depends on the lead, which rules out overlong forms:
        // after E0 it must be A0 to BF.
        bool ok = i == 1 ? utf8::IsFirstContinuation(lead, uint8_t(next)) : utf8::IsContinuation(uint8_t(next));
        if (!ok) return CharRead::Ok;
        uint8_t b = 0;
        stream->Read(&b, 1);
        // Each continuation byte adds six bits: for E2 82 AC, 2 becomes 82 hex and then 20AC, the
        // euro sign.
        cp = (cp << 6) | (b & 0x3F);
    }
    out = cp;
    return CharRead::Ok;
}

char16_t DynamicPacket::PackReadChar() {
    char32_t cp = 0;
    // A character cut off in the middle is reported in the same way as no character at all.
    if (ReadCodePoint(cp) != CharRead::Ok) EndOfData();
    if (cp >= 0x10000) throw PacketError(PacketErrorKind::BadData, "a character outside the basic plane is no single char");
    return char16_t(cp);
}

void DynamicPacket::PackWrite(bool value) { WriteScalar(value); }
void DynamicPacket::PackWrite(uint8_t value) { WriteScalar(value); }
void DynamicPacket::PackWrite(int8_t value) { WriteScalar(value); }
void DynamicPacket::PackWrite(int16_t value) { WriteScalar(value); }
void DynamicPacket::PackWrite(uint16_t value) { WriteScalar(value); }
void DynamicPacket::PackWrite(int32_t value) { WriteScalar(value); }
void DynamicPacket::PackWrite(uint32_t value) { WriteScalar(value); }
void DynamicPacket::PackWrite(int64_t value) { WriteScalar(value); }
void DynamicPacket::PackWrite(uint64_t value) { WriteScalar(value); }
void DynamicPacket::PackWrite(float value) { WriteScalar(value); }
void DynamicPacket::PackWrite(double value) { WriteScalar(value); }

void DynamicPacket::PackWrite(const Decimal& value) {
    // The word order must stay the one PackReadDecimal reads: low, middle, high, flags.
    WriteScalar(value.Lo());
    WriteScalar(value.Mid());
    WriteScalar(value.Hi());
    WriteScalar(value.Flags());
}

void DynamicPacket::PackWrite(char16_t value) {
    // D800 to DFFF are halves of a surrogate pair, which UTF-8 has no encoding for.
    if (value >= 0xD800 && value <= 0xDFFF)
        throw PacketError(PacketErrorKind::BadArgument, "a lone surrogate is no character on its own");
    std::string bytes;
    // Writes one to three bytes without a count; the lead byte tells PackReadChar how many follow.
    utf8::Append(bytes, value);
    WriteRaw(AsBytes(bytes));
}

// --- texts ---------------------------------------------------------------------------

std::string DynamicPacket::ReadUtf8(int32_t byteCount) {
    // Must come before the casts below, which would turn a negative count into a huge one.
    if (byteCount < 0) throw PacketError(PacketErrorKind::NegativeCount, "a negative byte count");
    Require(uint64_t(byteCount));
    // The text grows as bytes arrive, so a count the data cannot back never
    // becomes one large allocation.
    std::string bytes;
    size_t left = size_t(byteCount);
    while (left > 0) {
        // A count of 150000 is read as 65536, 65536 and 18928 bytes.
        size_t chunk = std::min(left, kReadChunk);
        size_t at = bytes.size();
        bytes.resize(at + chunk);
        if (stream->Read(reinterpret_cast<uint8_t*>(bytes.data() + at), chunk) != chunk) EndOfData();
        left -= chunk;
    }
    // Sanitizing waits for the whole text because a chunk border can split a multi-byte character.
    return utf8::Sanitize(bytes);
}

// The count is an Int32 number of UTF-8 bytes, not of characters.
std::string DynamicPacket::PackReadString() {
    int32_t n = PackReadInt32();
    if (n == 0) return std::string(kBlankText);
    return ReadUtf8(n);
}

std::string DynamicPacket::ReadVarString() {
    // LEB128: seven bits per byte, low group first; five bytes hold any int32.
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        if (shift > 28) throw PacketError(PacketErrorKind::BadData, "a string length of more than five bytes");
        uint8_t b = ReadScalar<uint8_t>();
        // The fifth byte has room for only bits 28 to 31. The mask also covers its continue bit,
        // so a sixth byte is refused here.
        if (shift == 28 && (b & 0xF0) != 0) throw PacketError(PacketErrorKind::BadData, "a string length past 32 bits");
        // The bytes AC 02 give 2C hex = 44, then 2 << 7 = 256, together 300.
        length |= uint32_t(b & 0x7F) << shift;
        if ((b & 0x80) == 0) break;
    }
    // A length above the int32 range turns negative in the cast, and ReadUtf8 refuses it: FF FF FF
    // FF 0F becomes -1.
    return ReadUtf8(int32_t(length));
}

void DynamicPacket::WriteVarString(std::string_view text) {
    std::string bytes = utf8::Sanitize(text);
    if (bytes.size() > size_t(std::numeric_limits<int32_t>::max()))
        throw PacketError(PacketErrorKind::Overflow, "a text too long for a string length");
    uint32_t n = uint32_t(bytes.size());
    // The loop body runs at least once, so an empty text still writes a length byte of 0. For 300
    // it writes AC, then 02.
    do {
        uint8_t b = n & 0x7F;
        n >>= 7;
        WriteScalar(uint8_t(n ? b | 0x80 : b));
    } while (n);
    WriteRaw(AsBytes(bytes));
}

// The limit is on bytes, two for each unit: 32767 units make 65534 and pass, 32768 make 65536 and
// are refused.
void DynamicPacket::CheckWide(std::string_view text) {
    // The count field is 16 bits wide: refuse rather than write a count that lies.
    if (utf8::Utf16Length(text) * 2 > kMaxShortCount)
        throw PacketError(PacketErrorKind::Overflow, "a text longer than 32767 UTF-16 units");
}

void DynamicPacket::WriteWideString(std::string_view text) {
    CheckWide(text);
    std::string bytes = ToUtf16Bytes(text);
    // The count is in bytes, not units: "AB" is written with a count of 4.
    WriteScalar(uint16_t(bytes.size()));
    WriteRaw(AsBytes(bytes));
}

// This layout, a 16-bit count and UTF-16, differs from the Int32 count and UTF-8 that
// PackReadString takes.
void DynamicPacket::PackWrite(const std::string& str) { WriteWideString(str); }
// A null pointer is written as an empty text with a count of 0, since a string_view must not be
// built from null.
void DynamicPacket::PackWrite(const char* str) { WriteWideString(str ? std::string_view(str) : std::string_view()); }

void DynamicPacket::PackASCIIWrite(std::string_view str) {
    std::string bytes = ToAscii(str);
    // Measured after the conversion, which can shorten the text: each character is one byte here.
    if (bytes.size() > kMaxShortCount) throw PacketError(PacketErrorKind::Overflow, "a text longer than 65535 characters");
    WriteScalar(uint16_t(bytes.size()));
    WriteRaw(AsBytes(bytes));
}

void DynamicPacket::PackUTF8Write(std::string_view str) {
    std::string bytes = utf8::Sanitize(str);
    // Measured after sanitizing, because the count must match the bytes that are written.
    if (bytes.size() > kMaxShortCount) throw PacketError(PacketErrorKind::Overflow, "a text longer than 65535 bytes");
    WriteScalar(uint16_t(bytes.size()));
    WriteRaw(AsBytes(bytes));
}

namespace {
// Cuts or zero-pads to exactly `count` bytes. In a width of 4, UTF-16 "A" becomes 41 00 00 00 and
// "ABC" keeps only "AB". A text that fills the field has no zero after it.
std::string FixedField(std::string bytes, int32_t count) {
    if (count < 0) throw PacketError(PacketErrorKind::BadArgument, "a negative field width");
    bytes.resize(size_t(count), '\0');
    return bytes;
}
}  // namespace

void DynamicPacket::PackWrite(const std::string& str, int32_t count) {
    // The width is in bytes and is not written, so a reader must know it. The temporary string
    // lives until WriteRaw returns.
    WriteRaw(AsBytes(FixedField(ToUtf16Bytes(str), count)));
}

void DynamicPacket::PackASCIIWrite(std::string_view str, int32_t count) {
    WriteRaw(AsBytes(FixedField(ToAscii(str), count)));
}

// --- counts ----------------------------------------------------------------------------

int32_t DynamicPacket::ReadListCount() {
    int32_t n = int32_t(PackReadUInt32());
    return n < 0 ? 0 : n;
}

int32_t DynamicPacket::ReadArrayCount() {
    int32_t n = int32_t(PackReadUInt32());
    CheckCount(n);
    return n;
}

void DynamicPacket::CheckCount(int32_t count) {
    if (count < 0) throw PacketError(PacketErrorKind::NegativeCount, "a negative element count");
}

void DynamicPacket::CheckWriteCount(int32_t count, size_t size) {
    // A count below the array's size is allowed. The sign test comes first, so the cast cannot
    // hide a negative count.
    if (count < 0 || size_t(count) > size)
        throw PacketError(PacketErrorKind::BadArgument, "the count lies outside the array");
}

void DynamicPacket::WriteCount(size_t count) {
    // Readers take the count as signed: more would read back as nothing.
    if (count > size_t(std::numeric_limits<int32_t>::max()))
        throw PacketError(PacketErrorKind::Overflow, "too many elements for a count");
    WriteScalar(uint32_t(count));
}

}  // namespace lg
