// Arrays, lists and sets of the packet.

#include "Framework/Config/DynamicPacket.h"

#include <limits>

#include "Engine/Text/Utf8.h"

namespace lg {

// --- fixed-count arrays ---------------------------------------------------------------

std::vector<uint8_t> DynamicPacket::PackReadBytes(int32_t count) { return ReadFixed<uint8_t>(count); }
// The number of elements comes from the caller here and is not taken from the packet by this
// overload, so the caller must already know it. The overloads without an argument read their count
// first.
std::vector<int8_t> DynamicPacket::PackReadSBytes(int32_t count) { return ReadFixed<int8_t>(count); }
std::vector<int16_t> DynamicPacket::PackReadShorts(int32_t count) { return ReadFixed<int16_t>(count); }
std::vector<uint16_t> DynamicPacket::PackReadUShorts(int32_t count) { return ReadFixed<uint16_t>(count); }
std::vector<int32_t> DynamicPacket::PackReadInts(int32_t count) { return ReadFixed<int32_t>(count); }
std::vector<uint32_t> DynamicPacket::PackReadUInts(int32_t count) { return ReadFixed<uint32_t>(count); }
std::vector<int64_t> DynamicPacket::PackReadLongs(int32_t count) { return ReadFixed<int64_t>(count); }
std::vector<uint64_t> DynamicPacket::PackReadULongs(int32_t count) { return ReadFixed<uint64_t>(count); }
std::vector<std::string> DynamicPacket::PackReadStrings(int32_t count) { return ReadFixed<std::string>(count); }

// Reads up to count UTF-16 units, not characters: a code point from 0x10000 up uses two of them.
// The result is shorter than count when ReadCodePoint stops giving Ok, and no exception is thrown
// here for that.
std::u16string DynamicPacket::PackReadChars(int32_t count) {
    CheckCount(count);
    std::u16string out;
    while (out.size() < size_t(count)) {
        char32_t cp = 0;
        if (ReadCodePoint(cp) != CharRead::Ok) break;  // the end: what was read so far
        if (cp < 0x10000) {
            out += char16_t(cp);
            continue;
        }
        // A surrogate pair is stored whole or not at all. With count 3 and two units already in
        // out, 2 + 2 is above 3 and the read fails, because half a pair would be broken text and a
        // whole one would exceed the count.
        if (out.size() + 2 > size_t(count))
            throw PacketError(PacketErrorKind::BadData, "a character outside the basic plane does not fit the count");
        // Splits the code point into its surrogate pair. For U+1F600 the subtraction leaves
        // 0xF600; the upper bits give 0xD800 + 0x3D = 0xD83D and the low ten bits give 0xDC00 +
        // 0x200 = 0xDE00.
        cp -= 0x10000;
        out += char16_t(0xD800 + (cp >> 10));
        out += char16_t(0xDC00 + (cp & 0x3FF));
    }
    return out;
}

// Writes exactly count elements and no count in front, so the reader must be given the same
// number. A short vector is filled up with T{} and a long one is cut: {7, 8} with count 4 writes
// 7, 8, 0, 0, and with count 1 only 7.
template <typename T>
void DynamicPacket::WriteFixedCount(const std::vector<T>& items, int32_t count) {
    // This has to come before the cast to size_t, where -1 would become the largest size and the
    // loop would go on writing padding.
    if (count < 0) throw PacketError(PacketErrorKind::BadArgument, "a negative element count");
    size_t n = size_t(count);
    for (size_t i = 0; i < n; ++i) WriteScalar(i < items.size() ? items[i] : T{});
}

void DynamicPacket::PackWrite(const std::vector<uint8_t>& bytes, int32_t count) { WriteFixedCount(bytes, count); }
void DynamicPacket::PackWrite(const std::vector<int8_t>& bytes, int32_t count) { WriteFixedCount(bytes, count); }
void DynamicPacket::PackWrite(const std::vector<int16_t>& shorts, int32_t count) { WriteFixedCount(shorts, count); }
void DynamicPacket::PackWrite(const std::vector<uint16_t>& ushorts, int32_t count) { WriteFixedCount(ushorts, count); }
void DynamicPacket::PackWrite(const std::vector<int32_t>& ints, int32_t count) { WriteFixedCount(ints, count); }
void DynamicPacket::PackWrite(const std::vector<uint32_t>& uints, int32_t count) { WriteFixedCount(uints, count); }
void DynamicPacket::PackWrite(const std::vector<int64_t>& longs, int32_t count) { WriteFixedCount(longs, count); }
void DynamicPacket::PackWrite(const std::vector<uint64_t>& ulongs, int32_t count) { WriteFixedCount(ulongs, count); }

// Here count is in UTF-16 units while the packet receives UTF-8, so the number of bytes can differ
// from it: one unit of U+00E9 becomes two bytes. Unlike WriteFixedCount, nothing is padded here.
void DynamicPacket::PackWrite(const std::u16string& chars, int32_t count) {
    // Checked first because the size_t cast below would turn a negative count into a huge one, and
    // substr would then quietly take the whole text.
    CheckWriteCount(count, chars.size());
    std::string bytes = utf8::FromUtf16(std::u16string_view(chars).substr(0, size_t(count)));
    WriteRaw({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

// --- counted arrays ----------------------------------------------------------------------

std::vector<uint8_t> DynamicPacket::PackReadBytes() { return ReadElements<uint8_t>(ReadArrayCount()); }
// The count is an unsigned 16-bit number, so at most 65535 bytes can follow; the other byte reader
// takes its count from ReadArrayCount. The two are not interchangeable on the same data.
std::vector<uint8_t> DynamicPacket::PackReadshortBytes() { return ReadElements<uint8_t>(PackReadUInt16()); }
std::vector<int8_t> DynamicPacket::PackReadSBytes() { return ReadElements<int8_t>(ReadArrayCount()); }
// The 16-bit count is in UTF-16 units, the same unit the counted u16string writer stores, and the
// fixed-count overload does the rest.
std::u16string DynamicPacket::PackReadChars() { return PackReadChars(PackReadUInt16()); }
std::vector<int16_t> DynamicPacket::PackReadShorts() { return ReadElements<int16_t>(ReadArrayCount()); }
std::vector<uint16_t> DynamicPacket::PackReadUShorts() { return ReadElements<uint16_t>(ReadArrayCount()); }
std::vector<int32_t> DynamicPacket::PackReadInts() { return ReadElements<int32_t>(ReadArrayCount()); }
std::vector<uint32_t> DynamicPacket::PackReadUInts() { return ReadElements<uint32_t>(ReadArrayCount()); }
std::vector<int64_t> DynamicPacket::PackReadLongs() { return ReadElements<int64_t>(ReadArrayCount()); }
std::vector<uint64_t> DynamicPacket::PackReadULongs() { return ReadElements<uint64_t>(ReadArrayCount()); }
std::vector<float> DynamicPacket::PackReadFloats() { return ReadElements<float>(ReadArrayCount()); }
std::vector<std::string> DynamicPacket::PackReadStrings() { return ReadElements<std::string>(ReadArrayCount()); }

void DynamicPacket::PackWrite(const std::vector<uint8_t>& b) { WriteCounted(b); }
void DynamicPacket::PackWrite(const std::vector<int8_t>& bytes) { WriteCounted(bytes); }
void DynamicPacket::PackWrite(const std::vector<int16_t>& shorts) { WriteCounted(shorts); }
void DynamicPacket::PackWrite(const std::vector<uint16_t>& ushorts) { WriteCounted(ushorts); }
void DynamicPacket::PackWrite(const std::vector<int32_t>& ints) { WriteCounted(ints); }
void DynamicPacket::PackWrite(const std::vector<uint32_t>& uints) { WriteCounted(uints); }
void DynamicPacket::PackWrite(const std::vector<int64_t>& longs) { WriteCounted(longs); }
void DynamicPacket::PackWrite(const std::vector<uint64_t>& ulongs) { WriteCounted(ulongs); }
void DynamicPacket::PackWrite(const std::vector<float>& f) { WriteElements<float>(f); }
// The vector holds std::string, but the explicit WideText argument selects the form in which each
// element is written.
void DynamicPacket::PackWrite(const std::vector<std::string>& strs) { WriteElements<WideText>(strs); }

// Writes a 16-bit unit count and then the text as UTF-8. "A" followed by U+1F600 is three units,
// so the count is 3 and five bytes follow; PackReadChars stops once it has rebuilt three units.
void DynamicPacket::PackWrite(const std::u16string& chars) {
    // Thrown before anything is written, so a refused text leaves no count behind. Without the
    // check, 65536 units would be stored as a count of 0.
    if (chars.size() > 0xFFFF) throw PacketError(PacketErrorKind::Overflow, "more than 65535 characters");
    WriteScalar(uint16_t(chars.size()));
    PackWrite(chars, int32_t(chars.size()));
}

// --- lists ---------------------------------------------------------------------------------

std::vector<uint8_t> DynamicPacket::PackReadListByte() { return ReadElements<uint8_t>(ReadListCount()); }
// Lists take their count from ReadListCount where the arrays use ReadArrayCount, so a field must
// be read by the family it was written for, even when the element types agree.
std::vector<int8_t> DynamicPacket::PackReadListSByte() { return ReadElements<int8_t>(ReadListCount()); }
std::vector<uint16_t> DynamicPacket::PackReadListUInt16() { return ReadElements<uint16_t>(ReadListCount()); }
std::vector<int32_t> DynamicPacket::PackReadListInt32() { return ReadElements<int32_t>(ReadListCount()); }
// Passes the caller's vector straight to ReadElementsInto, without the clearing that the PackRead
// overloads get from Refill.
void DynamicPacket::PackReadListInt32(std::vector<int32_t>& lists) { ReadElementsInto<int32_t>(lists, ReadListCount()); }
std::vector<uint32_t> DynamicPacket::PackReadListUInt32() { return ReadElements<uint32_t>(ReadListCount()); }
std::vector<uint64_t> DynamicPacket::PackReadListUInt64() { return ReadElements<uint64_t>(ReadListCount()); }
std::vector<float> DynamicPacket::PackReadListFloat() { return ReadElements<float>(ReadListCount()); }
std::vector<std::string> DynamicPacket::PackReadListString() { return ReadElements<std::string>(ReadListCount()); }

namespace {
// Empties the container before fill runs. Since the fill functions below read the count
// themselves, a failure even at the count leaves the caller without the old contents.
template <typename C, typename Fill>
void Refill(C& list, Fill fill) {
    list.clear();
    fill(list);
}
}  // namespace

void DynamicPacket::PackRead(std::vector<uint8_t>& list) {
    // The generic lambda lets Refill hand back the same container by reference, so the elements go
    // directly into the caller's vector.
    Refill(list, [this](auto& l) { ReadElementsInto<uint8_t>(l, ReadListCount()); });
}
void DynamicPacket::PackRead(std::vector<int32_t>& list) {
    Refill(list, [this](auto& l) { ReadElementsInto<int32_t>(l, ReadListCount()); });
}
void DynamicPacket::PackRead(std::vector<uint32_t>& list) {
    Refill(list, [this](auto& l) { ReadElementsInto<uint32_t>(l, ReadListCount()); });
}
void DynamicPacket::PackRead(std::vector<uint64_t>& list) {
    Refill(list, [this](auto& l) { ReadElementsInto<uint64_t>(l, ReadListCount()); });
}
void DynamicPacket::PackRead(std::vector<float>& list) {
    Refill(list, [this](auto& l) { ReadElementsInto<float>(l, ReadListCount()); });
}
void DynamicPacket::PackRead(std::vector<std::string>& list) {
    Refill(list, [this](auto& l) { ReadElementsInto<std::string>(l, ReadListCount()); });
}

// --- sets -------------------------------------------------------------------------------------

std::unordered_set<uint8_t> DynamicPacket::PackReadSetByte() { return ReadSet<uint8_t>(); }
std::unordered_set<int8_t> DynamicPacket::PackReadSetSByte() { return ReadSet<int8_t>(); }
std::unordered_set<uint16_t> DynamicPacket::PackReadSetUInt16() { return ReadSet<uint16_t>(); }
std::unordered_set<int32_t> DynamicPacket::PackReadSetInt32() { return ReadSet<int32_t>(); }
std::unordered_set<uint32_t> DynamicPacket::PackReadSetUInt32() { return ReadSet<uint32_t>(); }
std::unordered_set<uint64_t> DynamicPacket::PackReadSetUInt64() { return ReadSet<uint64_t>(); }
// Float keys compare by value: 0.0 and -0.0 count as one element, while a NaN equals nothing,
// itself included, and cannot be found again by lookup.
std::unordered_set<float> DynamicPacket::PackReadSetFloat() { return ReadSet<float>(); }
std::unordered_set<std::string> DynamicPacket::PackReadSetString() { return ReadSet<std::string>(); }
// Fills the caller's set with the same count and element calls as the uint64_t list. A set holds a
// value only once, so its size need not tell how many elements the packet carried.
void DynamicPacket::PackRead(std::unordered_set<uint64_t>& set) {
    Refill(set, [this](auto& s) { ReadElementsInto<uint64_t>(s, ReadListCount()); });
}

// An unordered_set has no defined iteration order, so nothing should depend on the order of the
// written elements.
void DynamicPacket::PackWrite(const std::unordered_set<uint8_t>& set) { WriteElements<uint8_t>(set); }
void DynamicPacket::PackWrite(const std::unordered_set<uint32_t>& set) { WriteElements<uint32_t>(set); }
void DynamicPacket::PackWrite(const std::unordered_set<uint64_t>& set) { WriteElements<uint64_t>(set); }

}  // namespace lg
