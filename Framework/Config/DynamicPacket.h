#pragma once
// A little-endian binary reader and writer over one byte stream with one
// position: every read advances the position a following write would use, and
// the other way round. It reads and writes every scalar type, texts in
// several forms, arrays, lists, sets and dictionaries of these, and records
// that carry themselves (IDynamicData).
//
// Wire forms (least significant byte first):
//   bool 1 byte (non-zero reads as true); integers 1, 2, 4, 8 bytes; float and
//   double IEEE 754; decimal 16 bytes (three magnitude words low first, then
//   flags); a char (one UTF-16 unit) as its 1 to 3 UTF-8 bytes.
//   packet string    I32 byte count, then UTF-8 bytes (the form the config tables use)
//   wide string      U16 byte count, then UTF-16LE (written only)
//   ASCII string     U16 count, then ASCII bytes, '?' for the rest (written only)
//   short UTF-8      U16 count, then UTF-8 bytes (written only)
//   var string       LEB128 byte count, then UTF-8 bytes (in some dictionaries)
//   fixed text field exactly `count` bytes, cut or padded with zeros
//   collections      U32 count (read as signed), then the elements
//
// In this C++ form texts are UTF-8 std::string and characters are char16_t
// (char arrays std::u16string). The `PackRead(out x)` assign forms take
// `Out{x}` (arrays `OutArray{x}`), and the fill forms take the collection
// itself:
//
//   int32_t n = packet.PackReadInt32();
//   packet.PackRead(Out{n});                // the same, into n
//   std::vector<int32_t> list;
//   packet.PackRead(list);                  // fill form: emptied, then read
//
// Every failure (end of data, a negative count, a repeated key where keys
// must be unique, a count that would overflow its field) throws PacketError;
// nothing is caught or repaired here. A read checks that the bytes a count
// announces can be there before it allocates for them. Malformed UTF-8 reads
// as U+FFFD per maximal invalid subsequence and never fails.
//
// One thread at a time; no locks.

#include <bit>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Framework/Config/Decimal.h"
#include "Framework/Config/IDynamicData.h"
#include "Framework/Config/PacketError.h"
#include "Framework/Config/PacketStream.h"

namespace lg {

/// The target of an assign form: `packet.PackRead(Out{value})`.
template <typename T>
struct Out {
    T& value;
};
template <typename T>
Out(T&) -> Out<T>;

/// The target of an array assign form: `packet.PackRead(OutArray{values})`.
/// Arrays differ from lists only on a count of 2^31 or more, which fails.
template <typename T>
struct OutArray {
    std::vector<T>& value;
};
template <typename T>
OutArray(std::vector<T>&) -> OutArray<T>;

template <typename K, typename V>
using PacketDictionary = std::unordered_map<K, V>;
template <typename K, typename V>
using PacketSortedDictionary = std::map<K, V>;

/// Key types of the record dictionaries: scalars, and texts as var strings.
template <typename K>
concept PacketRecordKey = std::is_same_v<K, uint8_t> || std::is_same_v<K, int32_t> || std::is_same_v<K, int8_t> ||
                          std::is_same_v<K, std::string> || std::is_same_v<K, uint32_t> ||
                          std::is_same_v<K, uint64_t>;

class DynamicPacket {
public:
    // --- construction and stream access ------------------------------------
    DynamicPacket();
    /// A copy of `bytes`, ready to read at position 0.
    explicit DynamicPacket(std::span<const uint8_t> bytes);
    /// A copy of `count` bytes of `bytes` from `offset`, at position 0.
    DynamicPacket(std::span<const uint8_t> bytes, int32_t offset, int32_t count);
    /// Over a file stream the caller owns: reads and writes; no memory of its own.
    explicit DynamicPacket(std::iostream& fs);
    /// Over a reader the caller owns: reads only.
    explicit DynamicPacket(std::istream& reader);
    virtual ~DynamicPacket();
    DynamicPacket(const DynamicPacket&) = delete;
    DynamicPacket& operator=(const DynamicPacket&) = delete;
    DynamicPacket(DynamicPacket&&) noexcept;
    DynamicPacket& operator=(DynamicPacket&&) noexcept;

    int64_t Seek(int64_t offset, SeekOrigin loc);
    /// A copy of all the bytes, whatever the position.
    virtual std::vector<uint8_t> ToArray() const;
    virtual int32_t PackGetLength() const;
    /// The packet's own buffer.
    virtual const std::vector<uint8_t>& PackGetBuffer() const;
    /// The memory stream's position.
    int64_t Position() const;

    // --- scalars ------------------------------------------------------------
    bool PackReadBoolean();
    uint8_t PackReadByte();
    int8_t PackReadSByte();
    char16_t PackReadChar();
    int16_t PackReadInt16();
    uint16_t PackReadUInt16();
    int32_t PackReadInt32();
    uint32_t PackReadUInt32();
    int64_t PackReadInt64();
    uint64_t PackReadUInt64();
    float PackReadFloat();
    double PackReadDouble();
    Decimal PackReadDecimal();

    void PackRead(Out<bool> o) { o.value = PackReadBoolean(); }
    void PackRead(Out<uint8_t> o) { o.value = PackReadByte(); }
    void PackRead(Out<int8_t> o) { o.value = PackReadSByte(); }
    void PackRead(Out<char16_t> o) { o.value = PackReadChar(); }
    void PackRead(Out<int16_t> o) { o.value = PackReadInt16(); }
    void PackRead(Out<uint16_t> o) { o.value = PackReadUInt16(); }
    void PackRead(Out<int32_t> o) { o.value = PackReadInt32(); }
    void PackRead(Out<uint32_t> o) { o.value = PackReadUInt32(); }
    void PackRead(Out<int64_t> o) { o.value = PackReadInt64(); }
    void PackRead(Out<uint64_t> o) { o.value = PackReadUInt64(); }
    void PackRead(Out<float> o) { o.value = PackReadFloat(); }
    void PackRead(Out<double> o) { o.value = PackReadDouble(); }
    void PackRead(Out<Decimal> o) { o.value = PackReadDecimal(); }

    void PackWrite(bool value);
    void PackWrite(uint8_t value);
    void PackWrite(int8_t value);
    /// Fails for a lone surrogate: it is no character on its own.
    void PackWrite(char16_t value);
    void PackWrite(int16_t value);
    void PackWrite(uint16_t value);
    void PackWrite(int32_t value);
    void PackWrite(uint32_t value);
    void PackWrite(int64_t value);
    void PackWrite(uint64_t value);
    void PackWrite(float value);
    void PackWrite(double value);
    void PackWrite(const Decimal& value);

    // --- texts ----------------------------------------------------------------
    /// A packet string; a count of 0 gives the blank text.
    std::string PackReadString();
    void PackRead(Out<std::string> o) { o.value = PackReadString(); }
    /// Wide string. At most 32767 UTF-16 units, else Overflow and nothing written.
    void PackWrite(const std::string& str);
    /// A null text writes the count 0 alone, like an empty one.
    void PackWrite(const char* str);
    /// ASCII string, at most 65535 characters.
    void PackASCIIWrite(std::string_view str);
    /// Short UTF-8 string, at most 65535 bytes.
    void PackUTF8Write(std::string_view str);
    /// Fixed text field of `count` bytes, UTF-16LE.
    void PackWrite(const std::string& str, int32_t count);
    /// Fixed text field of `count` bytes, ASCII.
    void PackASCIIWrite(std::string_view str, int32_t count);

    // --- fixed-count arrays (no count in the data) --------------------------------
    std::vector<uint8_t> PackReadBytes(int32_t count);
    std::vector<int8_t> PackReadSBytes(int32_t count);
    /// Stops early, with what it has, at the end of the data.
    std::u16string PackReadChars(int32_t count);
    std::vector<int16_t> PackReadShorts(int32_t count);
    std::vector<uint16_t> PackReadUShorts(int32_t count);
    std::vector<int32_t> PackReadInts(int32_t count);
    std::vector<uint32_t> PackReadUInts(int32_t count);
    std::vector<int64_t> PackReadLongs(int32_t count);
    std::vector<uint64_t> PackReadULongs(int32_t count);
    std::vector<std::string> PackReadStrings(int32_t count);

    void PackRead(OutArray<uint8_t> o, int32_t count) { o.value = PackReadBytes(count); }
    void PackRead(OutArray<int8_t> o, int32_t count) { o.value = PackReadSBytes(count); }
    void PackRead(OutArray<int16_t> o, int32_t count) { o.value = PackReadShorts(count); }
    void PackRead(OutArray<uint16_t> o, int32_t count) { o.value = PackReadUShorts(count); }
    void PackRead(OutArray<int32_t> o, int32_t count) { o.value = PackReadInts(count); }
    void PackRead(OutArray<uint32_t> o, int32_t count) { o.value = PackReadUInts(count); }
    void PackRead(OutArray<int64_t> o, int32_t count) { o.value = PackReadLongs(count); }
    void PackRead(OutArray<uint64_t> o, int32_t count) { o.value = PackReadULongs(count); }
    void PackRead(OutArray<std::string> o, int32_t count) { o.value = PackReadStrings(count); }

    /// The first min(size, count) elements, then zeros up to `count`.
    void PackWrite(const std::vector<uint8_t>& bytes, int32_t count);
    void PackWrite(const std::vector<int8_t>& bytes, int32_t count);
    /// Exactly the first `count` characters; `count` above the size fails.
    void PackWrite(const std::u16string& chars, int32_t count);
    void PackWrite(const std::vector<int16_t>& shorts, int32_t count);
    void PackWrite(const std::vector<uint16_t>& ushorts, int32_t count);
    void PackWrite(const std::vector<int32_t>& ints, int32_t count);
    void PackWrite(const std::vector<uint32_t>& uints, int32_t count);
    void PackWrite(const std::vector<int64_t>& longs, int32_t count);
    void PackWrite(const std::vector<uint64_t>& ulongs, int32_t count);

    // --- counted arrays -------------------------------------------------------------
    // A count of 2^31 or more fails.
    std::vector<uint8_t> PackReadBytes();
    /// U16 count.
    std::vector<uint8_t> PackReadshortBytes();
    std::vector<int8_t> PackReadSBytes();
    /// U16 count of characters.
    std::u16string PackReadChars();
    std::vector<int16_t> PackReadShorts();
    std::vector<int16_t> PackReadInt16s() { return PackReadShorts(); }
    std::vector<uint16_t> PackReadUShorts();
    std::vector<int32_t> PackReadInts();
    std::vector<int32_t> PackReadInt32s() { return PackReadInts(); }
    std::vector<uint32_t> PackReadUInts();
    std::vector<uint32_t> PackReadUInt32s() { return PackReadUInts(); }
    std::vector<int64_t> PackReadLongs();
    std::vector<uint64_t> PackReadULongs();
    std::vector<float> PackReadFloats();
    std::vector<std::string> PackReadStrings();

    void PackRead(OutArray<uint8_t> o) { o.value = PackReadBytes(); }
    void PackRead(OutArray<int8_t> o) { o.value = PackReadSBytes(); }
    void PackRead(Out<std::u16string> o) { o.value = PackReadChars(); }
    void PackRead(OutArray<int16_t> o) { o.value = PackReadShorts(); }
    void PackRead(OutArray<uint16_t> o) { o.value = PackReadUShorts(); }
    void PackRead(OutArray<int32_t> o) { o.value = PackReadInts(); }
    void PackRead(OutArray<uint32_t> o) { o.value = PackReadUInts(); }
    void PackRead(OutArray<int64_t> o) { o.value = PackReadLongs(); }
    void PackRead(OutArray<uint64_t> o) { o.value = PackReadULongs(); }

    // Counted arrays and lists share their layout, so these write both.
    void PackWrite(const std::vector<uint8_t>& b);
    void PackWrite(const std::vector<int8_t>& bytes);
    /// U16 count of characters (at most 65535), then their UTF-8 bytes.
    void PackWrite(const std::u16string& chars);
    void PackWrite(const std::vector<int16_t>& shorts);
    void PackWrite(const std::vector<uint16_t>& ushorts);
    void PackWrite(const std::vector<int32_t>& ints);
    void PackWrite(const std::vector<uint32_t>& uints);
    void PackWrite(const std::vector<int64_t>& longs);
    void PackWrite(const std::vector<uint64_t>& ulongs);
    void PackWrite(const std::vector<float>& f);
    /// Wide strings.
    void PackWrite(const std::vector<std::string>& strs);

    // --- lists ------------------------------------------------------------------
    // A count of 2^31 or more reads as an empty list.
    std::vector<uint8_t> PackReadListByte();
    std::vector<int8_t> PackReadListSByte();
    std::vector<uint16_t> PackReadListUInt16();
    std::vector<int32_t> PackReadListInt32();
    /// Adds to `lists` without emptying it first.
    void PackReadListInt32(std::vector<int32_t>& lists);
    std::vector<uint32_t> PackReadListUInt32();
    std::vector<uint64_t> PackReadListUInt64();
    std::vector<float> PackReadListFloat();
    std::vector<std::string> PackReadListString();

    void PackRead(std::vector<uint8_t>& list);
    void PackRead(std::vector<int32_t>& list);
    void PackRead(std::vector<uint32_t>& list);
    void PackRead(std::vector<uint64_t>& list);
    void PackRead(std::vector<float>& list);
    void PackRead(std::vector<std::string>& list);

    void PackRead(Out<std::vector<uint8_t>> o) { o.value = PackReadListByte(); }
    void PackRead(Out<std::vector<int32_t>> o) { o.value = PackReadListInt32(); }
    void PackRead(Out<std::vector<uint32_t>> o) { o.value = PackReadListUInt32(); }
    void PackRead(Out<std::vector<uint64_t>> o) { o.value = PackReadListUInt64(); }
    void PackRead(Out<std::vector<float>> o) { o.value = PackReadListFloat(); }
    void PackRead(Out<std::vector<std::string>> o) { o.value = PackReadListString(); }

    // --- sets -------------------------------------------------------------------
    std::unordered_set<uint8_t> PackReadSetByte();
    std::unordered_set<int8_t> PackReadSetSByte();
    std::unordered_set<uint16_t> PackReadSetUInt16();
    std::unordered_set<int32_t> PackReadSetInt32();
    std::unordered_set<uint32_t> PackReadSetUInt32();
    std::unordered_set<uint64_t> PackReadSetUInt64();
    std::unordered_set<float> PackReadSetFloat();
    std::unordered_set<std::string> PackReadSetString();
    void PackRead(std::unordered_set<uint64_t>& set);

    void PackWrite(const std::unordered_set<uint8_t>& set);
    void PackWrite(const std::unordered_set<uint32_t>& set);
    void PackWrite(const std::unordered_set<uint64_t>& set);

    // --- dictionaries of plain values -------------------------------------------------
    // PackReadDiction...: a repeated key replaces the earlier value.
    // PackReadSortedDiction...: a repeated key fails.
    PacketDictionary<uint8_t, bool> PackReadDictionByteBool();
    PacketDictionary<uint8_t, uint8_t> PackReadDictionByteByte();
    PacketDictionary<uint8_t, int64_t> PackReadDictionByteInt64();
    PacketDictionary<uint8_t, std::string> PackReadDictionByteString();  // var string values
    PacketDictionary<uint8_t, uint16_t> PackReadDictionByteUInt16();
    PacketDictionary<uint8_t, uint32_t> PackReadDictionByteUInt32();
    PacketDictionary<uint8_t, uint64_t> PackReadDictionByteUInt64();
    PacketDictionary<int32_t, int32_t> PackReadDictionInt32Int32();
    PacketDictionary<int32_t, uint32_t> PackReadDictionInt32UInt32();
    PacketDictionary<int8_t, int32_t> PackReadDictionSByteInt32();
    PacketDictionary<int8_t, int8_t> PackReadDictionSByteSByte();
    PacketDictionary<int8_t, std::string> PackReadDictionSByteString();  // packet string values
    PacketDictionary<int8_t, uint32_t> PackReadDictionSByteUInt32();
    PacketDictionary<int8_t, uint64_t> PackReadDictionSByteUInt64();
    PacketDictionary<std::string, uint8_t> PackReadDictionStringByte();     // packet string keys
    PacketDictionary<std::string, int32_t> PackReadDictionStringInt32();    // var string keys
    PacketDictionary<std::string, std::string> PackReadDictionStringString();  // packet strings
    /// Values are counted packet-string arrays; a repeated key fails.
    PacketDictionary<std::string, std::vector<std::string>> PackReadDictionStringStrings();
    PacketDictionary<std::string, uint32_t> PackReadDictionStringUint32();  // packet string keys
    PacketDictionary<uint16_t, uint8_t> PackReadDictionUInt16Byte();
    PacketDictionary<uint16_t, float> PackReadDictionUInt16Float();
    PacketDictionary<uint16_t, int32_t> PackReadDictionUInt16Int32();
    PacketDictionary<uint16_t, int8_t> PackReadDictionUInt16SByte();
    PacketDictionary<uint16_t, uint32_t> PackReadDictionUInt16UInt32();
    PacketDictionary<uint32_t, uint8_t> PackReadDictionUInt32Byte();
    PacketDictionary<uint32_t, int32_t> PackReadDictionUInt32Int32();
    PacketDictionary<uint32_t, int64_t> PackReadDictionUInt32Int64();
    PacketDictionary<uint32_t, int8_t> PackReadDictionUInt32SByte();
    PacketDictionary<uint32_t, std::string> PackReadDictionUInt32String();  // var string values
    PacketDictionary<uint32_t, uint16_t> PackReadDictionUInt32UInt16();
    PacketDictionary<uint32_t, uint32_t> PackReadDictionUInt32UInt32();
    PacketDictionary<uint32_t, uint64_t> PackReadDictionUInt32UInt64();
    PacketDictionary<uint32_t, bool> PackReadDictionUInt32bool();
    PacketDictionary<uint64_t, uint8_t> PackReadDictionUInt64Byte();
    PacketDictionary<uint64_t, int32_t> PackReadDictionUInt64Int32();
    PacketDictionary<uint64_t, int8_t> PackReadDictionUInt64SByte();
    PacketDictionary<uint64_t, uint32_t> PackReadDictionUInt64UInt32();

    PacketSortedDictionary<int32_t, int32_t> PackReadSortedDictionInt32Int32();
    PacketSortedDictionary<int8_t, uint32_t> PackReadSortedDictionSByteUInt32();
    PacketSortedDictionary<int8_t, uint64_t> PackReadSortedDictionSByteUInt64();
    PacketSortedDictionary<std::string, std::string> PackReadSortedDictionStringString();  // packet strings
    PacketSortedDictionary<uint16_t, int8_t> PackReadSortedDictionUInt16SByte();
    PacketSortedDictionary<uint32_t, int8_t> PackReadSortedDictionUInt32SByte();
    PacketSortedDictionary<uint32_t, uint16_t> PackReadSortedDictionUInt32UInt16();
    PacketSortedDictionary<uint32_t, uint32_t> PackReadSortedDictionUInt32UInt32();
    PacketSortedDictionary<uint64_t, int32_t> PackReadSortedDictionUInt64Int32();
    PacketSortedDictionary<uint64_t, int8_t> PackReadSortedDictionUInt64SByte();

    // Fill forms: emptied first; a repeated key fails.
    void PackRead(PacketDictionary<int32_t, int32_t>& dict);
    void PackRead(PacketDictionary<uint32_t, uint32_t>& dict);
    void PackRead(PacketSortedDictionary<int32_t, int32_t>& dict);
    void PackRead(PacketSortedDictionary<uint32_t, uint32_t>& dict);
    // These two add to what the dictionary holds; a key it holds already fails.
    void PackRead(PacketDictionary<std::string, std::string>& dict);
    void PackRead(PacketSortedDictionary<std::string, std::string>& dict);

    void PackRead(Out<PacketDictionary<int32_t, int32_t>> o) { o.value = PackReadDictionInt32Int32(); }
    void PackRead(Out<PacketDictionary<uint32_t, uint32_t>> o) { o.value = PackReadDictionUInt32UInt32(); }
    void PackRead(Out<PacketDictionary<uint32_t, uint16_t>> o) { o.value = PackReadDictionUInt32UInt16(); }
    void PackRead(Out<PacketDictionary<std::string, std::string>> o) { o.value = PackReadDictionStringString(); }
    void PackRead(Out<PacketSortedDictionary<int32_t, int32_t>> o) { o.value = PackReadSortedDictionInt32Int32(); }
    void PackRead(Out<PacketSortedDictionary<uint32_t, uint32_t>> o) { o.value = PackReadSortedDictionUInt32UInt32(); }
    void PackRead(Out<PacketSortedDictionary<uint32_t, uint16_t>> o) { o.value = PackReadSortedDictionUInt32UInt16(); }
    void PackRead(Out<PacketSortedDictionary<std::string, std::string>> o) {
        o.value = PackReadSortedDictionStringString();
    }

    // Writers: U32 count, then key and value per entry in the dictionary's order.
    void PackWrite(const PacketDictionary<uint8_t, std::string>& diction);  // var string values
    void PackWrite(const PacketDictionary<uint8_t, uint32_t>& diction);
    void PackWrite(const PacketDictionary<int32_t, int32_t>& diction);
    void PackWrite(const PacketDictionary<int32_t, std::string>& diction);  // wide string values
    void PackWrite(const PacketDictionary<int32_t, uint32_t>& diction);
    void PackWrite(const PacketDictionary<int8_t, std::string>& diction);  // var string values
    void PackWrite(const PacketDictionary<int8_t, uint32_t>& diction);
    void PackWrite(const PacketDictionary<int8_t, uint64_t>& diction);
    void PackWrite(const PacketDictionary<std::string, std::string>& diction);  // wide strings
    void PackWrite(const PacketDictionary<uint32_t, int32_t>& diction);
    void PackWrite(const PacketDictionary<uint32_t, int8_t>& diction);
    void PackWrite(const PacketDictionary<uint32_t, std::string>& diction);  // wide string values
    void PackWrite(const PacketDictionary<uint32_t, uint32_t>& diction);
    void PackWrite(const PacketDictionary<uint32_t, uint64_t>& diction);
    void PackWrite(const PacketDictionary<uint32_t, uint16_t>& diction);
    void PackWrite(const PacketDictionary<uint64_t, int32_t>& diction);
    void PackWrite(const PacketDictionary<uint64_t, int8_t>& diction);
    void PackWrite(const PacketDictionary<uint64_t, uint32_t>& diction);
    void PackWrite(const PacketDictionary<uint16_t, int32_t>& diction);
    void PackWrite(const PacketDictionary<uint16_t, int8_t>& diction);
    void PackWrite(const PacketDictionary<uint16_t, uint32_t>& diction);

    // --- records ----------------------------------------------------------------
    template <DynamicRecord T>
    void PackRead(T& data) {
        data.Deserialize(*this);
    }
    template <DynamicRecord T>
    T PackReadData() {
        T data;
        data.Deserialize(*this);
        return data;
    }
    template <DynamicRecord T>
    void PackWrite(const T& data) {
        data.Serialize(*this);
    }

    template <DynamicRecord T>
    std::vector<T> PackReadArray(int32_t count) {
        CheckCount(count);
        return ReadElements<T>(count);
    }
    template <DynamicRecord T>
    std::vector<T> PackReadArray() {
        return ReadElements<T>(ReadArrayCount());
    }
    template <DynamicRecord T>
    void PackRead(OutArray<T> o, int32_t count) {
        o.value = PackReadArray<T>(count);
    }
    template <DynamicRecord T>
    void PackRead(OutArray<T> o) {
        o.value = PackReadArray<T>();
    }
    template <DynamicRecord T>
    std::vector<T> PackReadList() {
        return ReadElements<T>(ReadListCount());
    }
    template <DynamicRecord T>
    void PackRead(std::vector<T>& list) {
        list.clear();
        ReadElementsInto<T>(list, ReadListCount());
    }
    template <DynamicRecord T>
    void PackRead(Out<std::vector<T>> o) {
        o.value = PackReadList<T>();
    }
    /// Elements 0 to count - 1; `count` above the size fails.
    template <DynamicRecord T>
    void PackWrite(const std::vector<T>& array, int32_t count) {
        CheckWriteCount(count, array.size());
        for (int32_t i = 0; i < count; ++i) array[size_t(i)].Serialize(*this);
    }
    template <DynamicRecord T>
    void PackWrite(const std::vector<T>& array) {
        WriteCount(array.size());
        for (const T& item : array) item.Serialize(*this);
    }

    // Record dictionaries with plain keys (a text key is a var string). Fill
    // forms empty first; all of these fail on a repeated key.
    template <PacketRecordKey K, DynamicRecord T>
    void PackRead(PacketDictionary<K, T>& dict) {
        dict.clear();
        ReadEntries<KeyForm<K>, T>(dict, DuplicateRule::Fail);
    }
    template <PacketRecordKey K, DynamicRecord T>
    void PackRead(PacketSortedDictionary<K, T>& dict) {
        dict.clear();
        ReadEntries<KeyForm<K>, T>(dict, DuplicateRule::Fail);
    }
    template <DynamicRecord T>
    PacketDictionary<uint8_t, T> PackReadDictionByte() {
        return ReadRecordDictionary<PacketDictionary<uint8_t, T>>();
    }
    template <DynamicRecord T>
    PacketDictionary<int32_t, T> PackReadDictionInt32() {
        return ReadRecordDictionary<PacketDictionary<int32_t, T>>();
    }
    template <DynamicRecord T>
    PacketDictionary<int8_t, T> PackReadDictionSByte() {
        return ReadRecordDictionary<PacketDictionary<int8_t, T>>();
    }
    template <DynamicRecord T>
    PacketDictionary<uint32_t, T> PackReadDictionUInt32() {
        return ReadRecordDictionary<PacketDictionary<uint32_t, T>>();
    }
    template <DynamicRecord T>
    PacketDictionary<uint64_t, T> PackReadDictionUInt64() {
        return ReadRecordDictionary<PacketDictionary<uint64_t, T>>();
    }
    template <DynamicRecord T>
    PacketSortedDictionary<uint8_t, T> PackReadSortedDictionByte() {
        return ReadRecordDictionary<PacketSortedDictionary<uint8_t, T>>();
    }
    template <DynamicRecord T>
    PacketSortedDictionary<int32_t, T> PackReadSortedDictionInt32() {
        return ReadRecordDictionary<PacketSortedDictionary<int32_t, T>>();
    }
    template <DynamicRecord T>
    PacketSortedDictionary<int8_t, T> PackReadSortedDictionSByte() {
        return ReadRecordDictionary<PacketSortedDictionary<int8_t, T>>();
    }
    template <DynamicRecord T>
    PacketSortedDictionary<uint32_t, T> PackReadSortedDictionUInt32() {
        return ReadRecordDictionary<PacketSortedDictionary<uint32_t, T>>();
    }
    template <DynamicRecord T>
    PacketSortedDictionary<uint64_t, T> PackReadSortedDictionUInt64() {
        return ReadRecordDictionary<PacketSortedDictionary<uint64_t, T>>();
    }
    template <PacketRecordKey K, DynamicRecord T>
        requires(std::is_same_v<K, uint8_t> || std::is_same_v<K, int32_t> || std::is_same_v<K, uint32_t>)
    void PackRead(Out<PacketDictionary<K, T>> o) {
        o.value = ReadRecordDictionary<PacketDictionary<K, T>>();
    }
    template <PacketRecordKey K, DynamicRecord T>
        requires(std::is_same_v<K, uint8_t> || std::is_same_v<K, int32_t> || std::is_same_v<K, uint32_t>)
    void PackRead(Out<PacketSortedDictionary<K, T>> o) {
        o.value = ReadRecordDictionary<PacketSortedDictionary<K, T>>();
    }

    // Record keys and record values (the key type needs a hash or an order).
    template <DynamicRecord K, DynamicRecord V>
    void PackRead(PacketDictionary<K, V>& dict) {
        dict.clear();
        ReadEntries<K, V>(dict, DuplicateRule::Fail);
    }
    template <DynamicRecord K, DynamicRecord V>
    void PackRead(PacketSortedDictionary<K, V>& dict) {
        dict.clear();
        ReadEntries<K, V>(dict, DuplicateRule::Fail);
    }
    template <DynamicRecord K, DynamicRecord V>
    PacketDictionary<K, V> PackReadDiction() {
        return ReadRecordDictionary<PacketDictionary<K, V>>();
    }
    template <DynamicRecord K, DynamicRecord V>
    PacketSortedDictionary<K, V> PackReadSortedDiction() {
        return ReadRecordDictionary<PacketSortedDictionary<K, V>>();
    }
    template <DynamicRecord K, DynamicRecord V>
    void PackRead(Out<PacketDictionary<K, V>> o) {
        o.value = PackReadDiction<K, V>();
    }
    template <DynamicRecord K, DynamicRecord V>
    void PackRead(Out<PacketSortedDictionary<K, V>> o) {
        o.value = PackReadSortedDiction<K, V>();
    }

    template <PacketRecordKey K, DynamicRecord T>
    void PackWrite(const PacketDictionary<K, T>& diction) {
        WriteEntries<KeyForm<K>, T>(diction);
    }
    template <PacketRecordKey K, DynamicRecord T>
    void PackWrite(const PacketSortedDictionary<K, T>& diction) {
        WriteEntries<KeyForm<K>, T>(diction);
    }
    template <DynamicRecord T>
    void PackWriteDiction(const PacketDictionary<uint32_t, T>& diction) {
        WriteEntries<uint32_t, T>(diction);
    }
    template <DynamicRecord T>
    void PackWriteDiction(const PacketSortedDictionary<uint32_t, T>& diction) {
        WriteEntries<uint32_t, T>(diction);
    }
    template <DynamicRecord T>
    void PackWriteUInt(const PacketDictionary<uint32_t, T>& diction) {
        WriteEntries<uint32_t, T>(diction);
    }
    template <DynamicRecord T>
    void PackWriteUInt(const PacketSortedDictionary<uint32_t, T>& diction) {
        WriteEntries<uint32_t, T>(diction);
    }
    template <DynamicRecord K, DynamicRecord V>
    void PackWrite(const PacketDictionary<K, V>& diction) {
        WriteEntries<K, V>(diction);
    }

private:
    // Element forms beyond the plain types; a plain std::string element is a
    // packet string on reading and a wide string on writing.
    struct VarText {};   // LEB128 byte count + UTF-8
    struct WideText {};  // U16 byte count + UTF-16LE

    template <typename F>
    struct FormValue {
        using type = F;
    };

    enum class DuplicateRule { Replace, Fail };

    /// A text key of a record dictionary travels as a var string.
    template <typename K>
    using KeyForm = std::conditional_t<std::is_same_v<K, std::string>, VarText, K>;

    template <typename KF, typename VF>
    PacketDictionary<typename FormValue<KF>::type, typename FormValue<VF>::type> ReadDiction();
    template <typename KF, typename VF>
    PacketSortedDictionary<typename FormValue<KF>::type, typename FormValue<VF>::type> ReadSortedDiction();

    MemoryPacketStream& Memory() const;
    void ReadRaw(uint8_t* out, size_t n);
    void WriteRaw(std::span<const uint8_t> bytes);
    /// Fails with end-of-data when fewer than `bytes` remain; true when the
    /// stream could tell (and so the bytes are there).
    bool Require(uint64_t bytes);
    template <typename U>
    using Bits = std::conditional_t<sizeof(U) == 1, uint8_t,
                 std::conditional_t<sizeof(U) == 2, uint16_t, std::conditional_t<sizeof(U) == 4, uint32_t, uint64_t>>>;

    template <typename T>
    T ReadScalar() {
        uint8_t bytes[sizeof(T)];
        ReadRaw(bytes, sizeof(T));
        if constexpr (std::is_same_v<T, bool>) {
            return bytes[0] != 0;
        } else {
            Bits<T> bits = 0;
            for (size_t i = 0; i < sizeof(T); ++i) bits |= Bits<T>(Bits<T>(bytes[i]) << (8 * i));
            return std::bit_cast<T>(bits);
        }
    }

    template <typename T>
    void WriteScalar(T value) {
        uint8_t bytes[sizeof(T)];
        if constexpr (std::is_same_v<T, bool>) {
            bytes[0] = value ? 1 : 0;
        } else {
            auto bits = std::bit_cast<Bits<T>>(value);
            for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = uint8_t(bits >> (8 * i));
        }
        WriteRaw(bytes);
    }

    std::string ReadUtf8(int32_t byteCount);
    std::string ReadVarString();
    void WriteVarString(std::string_view text);
    void WriteWideString(std::string_view text);
    enum class CharRead { Ok, End, Truncated };
    /// One character from UTF-8 (U+FFFD for a malformed sequence).
    CharRead ReadCodePoint(char32_t& out);

    /// A U32 count taken as signed: negative reads as no elements (lists).
    int32_t ReadListCount();
    /// A U32 count taken as signed: negative fails (arrays).
    int32_t ReadArrayCount();
    static void CheckCount(int32_t count);
    static void CheckWriteCount(int32_t count, size_t size);
    void WriteCount(size_t count);

    template <typename F>
    auto ReadForm();
    template <typename F, typename V>
    void WriteForm(const V& value);
    template <typename F>
    static constexpr uint64_t MinWidth();

    template <typename F, typename C>
    void ReadElementsInto(C& out, int32_t count) {
        if (count <= 0) return;
        // Room is made only for elements the data can hold; a stream that
        // cannot tell what remains grows the collection as elements arrive.
        if (Require(uint64_t(count) * MinWidth<F>())) {
            if constexpr (MinWidth<F>() > 0 && requires { out.reserve(size_t{}); })
                out.reserve(out.size() + size_t(count));
        }
        for (int32_t i = 0; i < count; ++i) {
            if constexpr (requires { out.push_back(ReadForm<F>()); }) out.push_back(ReadForm<F>());
            else out.insert(ReadForm<F>());
        }
    }
    template <typename F>
    auto ReadElements(int32_t count) {
        std::vector<typename FormValue<F>::type> out;
        ReadElementsInto<F>(out, count);
        return out;
    }
    template <typename KF, typename VF, typename Map>
    void ReadEntries(Map& out, DuplicateRule rule) {
        int32_t n = ReadListCount();
        if (n <= 0) return;
        Require(uint64_t(n) * (MinWidth<KF>() + MinWidth<VF>()));
        for (int32_t i = 0; i < n; ++i) {
            auto key = ReadForm<KF>();
            auto value = ReadForm<VF>();
            if (rule == DuplicateRule::Replace) {
                out.insert_or_assign(std::move(key), std::move(value));
            } else if (!out.emplace(std::move(key), std::move(value)).second) {
                throw PacketError(PacketErrorKind::DuplicateKey, "a key repeats in the packet");
            }
        }
    }
    template <typename Map>
    Map ReadRecordDictionary() {
        Map out;
        ReadEntries<KeyForm<typename Map::key_type>, typename Map::mapped_type>(out, DuplicateRule::Fail);
        return out;
    }
    /// Fails for a text too long for a wide string's count.
    static void CheckWide(std::string_view text);
    template <typename F>
    static constexpr bool kIsWide = std::is_same_v<F, WideText> || std::is_same_v<F, std::string>;

    // Texts are checked before the count goes out, so a failure leaves no
    // partial collection in the stream.
    template <typename KF, typename VF, typename Map>
    void WriteEntries(const Map& map) {
        if constexpr (kIsWide<KF> || kIsWide<VF>) {
            for (const auto& [key, value] : map) {
                if constexpr (kIsWide<KF>) CheckWide(key);
                if constexpr (kIsWide<VF>) CheckWide(value);
            }
        }
        WriteCount(map.size());
        for (const auto& [key, value] : map) {
            WriteForm<KF>(key);
            WriteForm<VF>(value);
        }
    }
    template <typename F, typename C>
    void WriteElements(const C& items) {
        if constexpr (kIsWide<F>)
            for (const auto& item : items) CheckWide(item);
        WriteCount(items.size());
        for (const auto& item : items) WriteForm<F>(item);
    }
    template <typename T>
    void WriteFixedCount(const std::vector<T>& items, int32_t count);
    template <typename T>
    void WriteCounted(const std::vector<T>& items) {
        WriteCount(items.size());
        WriteFixedCount(items, int32_t(items.size()));
    }
    template <typename F>
    auto ReadFixed(int32_t count) {
        CheckCount(count);
        return ReadElements<F>(count);
    }
    template <typename F>
    auto ReadSet() {
        std::unordered_set<typename FormValue<F>::type> set;
        ReadElementsInto<F>(set, ReadListCount());
        return set;
    }

    std::unique_ptr<PacketStream> stream;
    MemoryPacketStream* mMemory = nullptr;  // the stream, when it is the packet's own memory
};

// --- element forms: how each element type is read and written ---------------

template <>
struct DynamicPacket::FormValue<DynamicPacket::VarText> {
    using type = std::string;
};
template <>
struct DynamicPacket::FormValue<DynamicPacket::WideText> {
    using type = std::string;
};

template <typename F>
auto DynamicPacket::ReadForm() {
    if constexpr (std::is_same_v<F, std::string>) return PackReadString();
    else if constexpr (std::is_same_v<F, VarText>) return ReadVarString();
    else if constexpr (std::is_same_v<F, std::vector<std::string>>) return PackReadStrings();
    else if constexpr (std::is_same_v<F, char16_t>) return PackReadChar();
    else if constexpr (std::is_same_v<F, Decimal>) return PackReadDecimal();
    else if constexpr (DynamicRecord<F>) return PackReadData<F>();
    else return ReadScalar<F>();
}

template <typename F, typename V>
void DynamicPacket::WriteForm(const V& value) {
    if constexpr (std::is_same_v<F, VarText>) WriteVarString(value);
    else if constexpr (std::is_same_v<F, WideText> || std::is_same_v<F, std::string>) WriteWideString(value);
    else if constexpr (DynamicRecord<F>) value.Serialize(*this);
    else PackWrite(F(value));
}

template <typename F>
constexpr uint64_t DynamicPacket::MinWidth() {
    if constexpr (std::is_same_v<F, std::string> || std::is_same_v<F, std::vector<std::string>>) return 4;
    else if constexpr (std::is_same_v<F, VarText> || std::is_same_v<F, char16_t>) return 1;
    else if constexpr (std::is_same_v<F, Decimal>) return 16;
    else if constexpr (std::is_arithmetic_v<F>) return sizeof(F);
    else return 0;  // records: their size is theirs to know
}

}  // namespace lg
