// The whole reader and writer family: every value written comes back equal,
// the byte layouts are exact, counts follow their rules, and the writers
// refuse what their count fields cannot hold without touching the stream.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "PacketTestSupport.h"

namespace lg::test {
namespace {

// Checks the packet readers and writers against each other and against bytes laid out by hand. The
// helper here writes a value into a new packet, reopens the bytes, reads them with the given
// reader and compares the value. It also compares the read position with the written length, so a
// reader that stops early or runs on fails even if its value is right. Tests that write several
// values into one packet must read them in the same order, since nothing in the stream marks the
// types.
template <typename T, typename Read>
void ExpectRoundTrip(const T& value, Read read, const char* what) {
    DynamicPacket w;
    w.PackWrite(value);
    DynamicPacket r = Reopen(w);
    EXPECT_EQ(read(r), value) << what;
    EXPECT_EQ(r.Position(), w.PackGetLength()) << what << ": every byte read";
}

// Returns the bytes of one written value, with any count field in front.
template <typename T>
std::vector<uint8_t> Written(const T& value) {
    DynamicPacket w;
    w.PackWrite(value);
    return w.ToArray();
}

TEST(PacketFamilyTest, ScalarsComeBackAtTheirLimits) {
    for (bool v : {false, true}) ExpectRoundTrip(v, [](DynamicPacket& p) { return p.PackReadBoolean(); }, "bool");
    for (uint8_t v : {uint8_t(0), uint8_t(0xFF)}) ExpectRoundTrip(v, [](auto& p) { return p.PackReadByte(); }, "byte");
    // The type of the loop variable selects the writer. INT8_MIN and INT8_MAX are plain ints and
    // would go out as four bytes if passed directly.
    for (int8_t v : {INT8_MIN, INT8_MAX}) ExpectRoundTrip(v, [](auto& p) { return p.PackReadSByte(); }, "sbyte");
    for (int16_t v : {INT16_MIN, INT16_MAX}) ExpectRoundTrip(v, [](auto& p) { return p.PackReadInt16(); }, "short");
    for (uint16_t v : {uint16_t(0), uint16_t(UINT16_MAX)}) ExpectRoundTrip(v, [](auto& p) { return p.PackReadUInt16(); }, "ushort");
    for (int32_t v : {INT32_MIN, -1, INT32_MAX}) ExpectRoundTrip(v, [](auto& p) { return p.PackReadInt32(); }, "int");
    for (uint32_t v : {0u, UINT32_MAX}) ExpectRoundTrip(v, [](auto& p) { return p.PackReadUInt32(); }, "uint");
    for (int64_t v : {INT64_MIN, INT64_MAX}) ExpectRoundTrip(v, [](auto& p) { return p.PackReadInt64(); }, "long");
    for (uint64_t v : {uint64_t(0), UINT64_MAX}) ExpectRoundTrip(v, [](auto& p) { return p.PackReadUInt64(); }, "ulong");
    for (float v : {-0.0f, 1.5f, std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()})
        ExpectRoundTrip(v, [](auto& p) { return p.PackReadFloat(); }, "float");
    for (double v : {-2.25, std::numeric_limits<double>::lowest()})
        ExpectRoundTrip(v, [](auto& p) { return p.PackReadDouble(); }, "double");
    // These take one, two, three and three bytes in UTF-8, so the reader has to find each length
    // from the first byte.
    for (char16_t v : {u'A', u'\u00E9', u'\u4E2D', u'\uFFFD'})
        ExpectRoundTrip(v, [](auto& p) { return p.PackReadChar(); }, "char");
    // A Decimal is given as three 32-bit parts from low to high, then the sign and the scale. Thus
    // 1250 with a minus and scale 2 is -12.50; the last value fills all 96 bits at the largest
    // scale, 28.
    for (const Decimal& v : {Decimal(), Decimal(1250, 0, 0, true, 2), Decimal(UINT32_MAX, UINT32_MAX, UINT32_MAX, false, 28)})
        ExpectRoundTrip(v, [](auto& p) { return p.PackReadDecimal(); }, "decimal");
}

TEST(PacketFamilyTest, AssignFormsReadLikeTheirValueReaders) {
    DynamicPacket w;
    w.PackWrite(true);
    w.PackWrite(int32_t(-7));
    w.PackWrite(2.5);
    // Texts for these readers go through the helper, because PackWrite of a std::string writes the
    // wide form with two bytes per unit.
    WritePacketString(w, "hi");
    w.PackWrite(std::vector<int32_t>{4, 5});
    DynamicPacket r = Reopen(w);
    bool b = false;
    int32_t i = 0;
    double d = 0;
    std::string s;
    std::vector<int32_t> ints;
    // Out wraps the variable, and its type decides which reader runs. The calls have to follow the
    // order of the writes above.
    r.PackRead(Out{b});
    r.PackRead(Out{i});
    r.PackRead(Out{d});
    r.PackRead(Out{s});
    r.PackRead(OutArray{ints});
    EXPECT_TRUE(b);
    EXPECT_EQ(i, -7);
    EXPECT_EQ(d, 2.5);
    EXPECT_EQ(s, "hi");
    EXPECT_EQ(ints, (std::vector<int32_t>{4, 5}));
}

TEST(PacketFamilyTest, ExactLayouts) {
    struct Case {
        const char* name;
        // Each case writes through a function, so that calls with different overloads and
        // arguments fit into one table.
        std::function<void(DynamicPacket&)> write;
        std::vector<uint8_t> bytes;
    };
    // Numbers are little-endian. A wide string starts with a 16-bit count of bytes, not
    // characters: "AB" gives 4. A fixed field has no count and is cut or filled with zeros. Lists
    // start with a 32-bit count, while character arrays have a 16-bit count of characters followed
    // by UTF-8. For -12.50 the low part 1250 is E2 04, byte 14 holds the scale 2, and the top bit
    // of byte 15 is the sign.
    const Case cases[] = {
        {"wide string AB", [](auto& p) { p.PackWrite(std::string("AB")); }, Bytes({4, 0, 'A', 0, 'B', 0})},
        {"wide null text", [](auto& p) { p.PackWrite(static_cast<const char*>(nullptr)); }, Bytes({0, 0})},
        {"ASCII e-acute", [](auto& p) { p.PackASCIIWrite("\xC3\xA9"); }, Bytes({1, 0, '?'})},
        {"short UTF-8 e-acute", [](auto& p) { p.PackUTF8Write("\xC3\xA9"); }, Bytes({2, 0, 0xC3, 0xA9})},
        {"fixed field AB in 6", [](auto& p) { p.PackWrite(std::string("AB"), 6); }, Bytes({'A', 0, 'B', 0, 0, 0})},
        {"fixed field ABCD cut at 6", [](auto& p) { p.PackWrite(std::string("ABCD"), 6); },
         Bytes({'A', 0, 'B', 0, 'C', 0})},
        {"fixed ASCII field", [](auto& p) { p.PackASCIIWrite("ab", 3); }, Bytes({'a', 'b', 0})},
        {"shorts {1,2} padded to 3", [](auto& p) { p.PackWrite(std::vector<int16_t>{1, 2}, 3); },
         Bytes({1, 0, 2, 0, 0, 0})},
        {"ints {7} with count 0", [](auto& p) { p.PackWrite(std::vector<int32_t>{7}, 0); }, {}},
        {"floats {1.0}", [](auto& p) { p.PackWrite(std::vector<float>{1.0f}); }, Bytes({1, 0, 0, 0, 0, 0, 0x80, 0x3F})},
        {"chars with a wide character", [](auto& p) { p.PackWrite(std::u16string(u"a\u00E9")); },
         Bytes({2, 0, 'a', 0xC3, 0xA9})},
        {"char U+4E2D", [](auto& p) { p.PackWrite(char16_t(0x4E2D)); }, Bytes({0xE4, 0xB8, 0xAD})},
        {"bool true", [](auto& p) { p.PackWrite(true); }, Bytes({1})},
        {"decimal -12.50", [](auto& p) { p.PackWrite(Decimal(1250, 0, 0, true, 2)); },
         Bytes({0xE2, 0x04, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x02, 0x80})},
        {"string list is wide", [](auto& p) { p.PackWrite(std::vector<std::string>{"A"}); },
         Bytes({1, 0, 0, 0, 2, 0, 'A', 0})},
    };
    for (const Case& c : cases) {
        DynamicPacket p;
        c.write(p);
        EXPECT_EQ(p.ToArray(), c.bytes) << c.name;
    }
}

TEST(PacketFamilyTest, VarStringLengthIsLeb128) {
    // The length 200 needs two bytes of seven bits each. 200 is 1 * 128 + 72; 72 is 0x48, and with
    // the continuation bit it becomes 0xC8, followed by 0x01.
    PacketDictionary<uint8_t, std::string> d{{1, std::string(200, 'x')}};
    std::vector<uint8_t> bytes = Written(d);
    // Guards the two index reads below, which would otherwise run past a short result.
    ASSERT_GE(bytes.size(), 7u);
    EXPECT_EQ(bytes[5], 0xC8);  // after the count (4) and the key (1)
    EXPECT_EQ(bytes[6], 0x01);
    DynamicPacket r(bytes);
    EXPECT_EQ(r.PackReadDictionByteString(), d);
}

TEST(PacketFamilyTest, ArraysAndListsComeBack) {
    std::vector<uint8_t> bytes{0, 1, 255};
    std::vector<int8_t> sbytes{-128, 0, 127};
    std::vector<int16_t> shorts{-1, 300};
    std::vector<uint16_t> ushorts{0, 65535};
    std::vector<int32_t> ints{INT32_MIN, 0, INT32_MAX};
    std::vector<uint32_t> uints{1, UINT32_MAX};
    std::vector<int64_t> longs{INT64_MIN, 5};
    std::vector<uint64_t> ulongs{UINT64_MAX};
    std::vector<float> floats{0.5f, -3.0f};
    // The array and the list readers accept the same written bytes, so each value is checked
    // through every reader that exists for it.
    ExpectRoundTrip(bytes, [](auto& p) { return p.PackReadBytes(); }, "byte array");
    ExpectRoundTrip(bytes, [](auto& p) { return p.PackReadListByte(); }, "byte list");
    ExpectRoundTrip(sbytes, [](auto& p) { return p.PackReadSBytes(); }, "sbyte array");
    ExpectRoundTrip(sbytes, [](auto& p) { return p.PackReadListSByte(); }, "sbyte list");
    ExpectRoundTrip(shorts, [](auto& p) { return p.PackReadShorts(); }, "short array");
    ExpectRoundTrip(shorts, [](auto& p) { return p.PackReadInt16s(); }, "short array (Int16s)");
    ExpectRoundTrip(ushorts, [](auto& p) { return p.PackReadUShorts(); }, "ushort array");
    ExpectRoundTrip(ushorts, [](auto& p) { return p.PackReadListUInt16(); }, "ushort list");
    ExpectRoundTrip(ints, [](auto& p) { return p.PackReadInts(); }, "int array");
    ExpectRoundTrip(ints, [](auto& p) { return p.PackReadInt32s(); }, "int array (Int32s)");
    ExpectRoundTrip(ints, [](auto& p) { return p.PackReadListInt32(); }, "int list");
    ExpectRoundTrip(uints, [](auto& p) { return p.PackReadUInts(); }, "uint array");
    ExpectRoundTrip(uints, [](auto& p) { return p.PackReadUInt32s(); }, "uint array (UInt32s)");
    ExpectRoundTrip(uints, [](auto& p) { return p.PackReadListUInt32(); }, "uint list");
    ExpectRoundTrip(longs, [](auto& p) { return p.PackReadLongs(); }, "long array");
    ExpectRoundTrip(ulongs, [](auto& p) { return p.PackReadULongs(); }, "ulong array");
    ExpectRoundTrip(ulongs, [](auto& p) { return p.PackReadListUInt64(); }, "ulong list");
    ExpectRoundTrip(floats, [](auto& p) { return p.PackReadFloats(); }, "float array");
    ExpectRoundTrip(floats, [](auto& p) { return p.PackReadListFloat(); }, "float list");
    // The last character is a surrogate pair, so the text has four characters but five UTF-16
    // units, and both halves must come back.
    ExpectRoundTrip(std::u16string(u"a\u00E9\u4E2D\U0001F600"), [](auto& p) { return p.PackReadChars(); }, "chars");

    // Fixed counts: the caller knows the count.
    DynamicPacket w;
    // Writing with a count leaves out the count field, so the reader must be told the same number.
    // For the text, only the first two of three characters are written.
    w.PackWrite(ints, 3);
    w.PackWrite(bytes, 3);
    w.PackWrite(std::u16string(u"xyz"), 2);
    DynamicPacket r = Reopen(w);
    EXPECT_EQ(r.PackReadInts(3), ints);
    EXPECT_EQ(r.PackReadBytes(3), bytes);
    EXPECT_EQ(r.PackReadChars(2), u"xy");
}

TEST(PacketFamilyTest, PacketStringCollectionsComeBack) {
    DynamicPacket w;
    // Holds an empty text, an ASCII one and one of three UTF-8 bytes, so lengths in bytes and in
    // characters differ.
    std::vector<std::string> texts{"", "one", "\xE4\xB8\xAD"};
    // No writer puts these texts into a list in the form the readers expect, so the count and the
    // elements are written one by one.
    w.PackWrite(uint32_t(texts.size()));
    for (const auto& t : texts) WritePacketString(w, t);
    w.PackWrite(uint32_t(texts.size()));
    for (const auto& t : texts) WritePacketString(w, t);
    w.PackWrite(uint32_t(2));
    WritePacketString(w, "a");
    WritePacketString(w, "a");
    // Written without a count, for the reader that is given 3 as its argument.
    for (const auto& t : texts) WritePacketString(w, t);
    DynamicPacket r = Reopen(w);
    EXPECT_EQ(r.PackReadStrings(), texts);
    EXPECT_EQ(r.PackReadListString(), texts);
    EXPECT_EQ(r.PackReadSetString(), (std::unordered_set<std::string>{"a"}));
    EXPECT_EQ(r.PackReadStrings(3), texts);
}

TEST(PacketFamilyTest, SetsKeepEachValueOnce) {
    std::unordered_set<uint8_t> bytes{1, 2};
    std::unordered_set<uint32_t> uints{7, UINT32_MAX};
    std::unordered_set<uint64_t> ulongs{UINT64_MAX, 0};
    ExpectRoundTrip(bytes, [](auto& p) { return p.PackReadSetByte(); }, "byte set");
    ExpectRoundTrip(uints, [](auto& p) { return p.PackReadSetUInt32(); }, "uint set");
    ExpectRoundTrip(ulongs, [](auto& p) { return p.PackReadSetUInt64(); }, "ulong set");

    // Lists are written because a set could not hold the repeats. Sets share the list layout, and
    // a reader must consume the repeated elements too, or the next read would start in the middle
    // of the data.
    DynamicPacket w;
    w.PackWrite(std::vector<int32_t>{3, 3, 4});
    w.PackWrite(std::vector<uint16_t>{9, 9});
    w.PackWrite(std::vector<float>{0.5f, 0.5f});
    w.PackWrite(std::vector<int8_t>{-1, -1});
    DynamicPacket r = Reopen(w);
    EXPECT_EQ(r.PackReadSetInt32(), (std::unordered_set<int32_t>{3, 4}));
    EXPECT_EQ(r.PackReadSetUInt16(), (std::unordered_set<uint16_t>{9}));
    EXPECT_EQ(r.PackReadSetFloat(), (std::unordered_set<float>{0.5f}));
    EXPECT_EQ(r.PackReadSetSByte(), (std::unordered_set<int8_t>{-1}));
}

TEST(PacketFamilyTest, DictionariesWhoseFormsMatchComeBack) {
    // With byte keys, string values carry a LEB128 length and UTF-8, not the wide form, which is
    // why this writer and reader match.
    ExpectRoundTrip(PacketDictionary<uint8_t, std::string>{{1, "a"}, {2, "\xC3\xA9"}},
                    [](auto& p) { return p.PackReadDictionByteString(); }, "byte,var string");
    ExpectRoundTrip(PacketDictionary<uint8_t, uint32_t>{{1, 9}}, [](auto& p) { return p.PackReadDictionByteUInt32(); },
                    "byte,uint");
    // The reader's name gives the key type and then the value type. The negative keys here and
    // below would come back changed if a reader took them as unsigned.
    ExpectRoundTrip(PacketDictionary<int32_t, int32_t>{{-1, 1}, {5, 6}},
                    [](auto& p) { return p.PackReadDictionInt32Int32(); }, "int,int");
    ExpectRoundTrip(PacketDictionary<int32_t, uint32_t>{{-1, 1}}, [](auto& p) { return p.PackReadDictionInt32UInt32(); },
                    "int,uint");
    ExpectRoundTrip(PacketDictionary<int8_t, uint32_t>{{-1, 1}}, [](auto& p) { return p.PackReadDictionSByteUInt32(); },
                    "sbyte,uint");
    ExpectRoundTrip(PacketDictionary<int8_t, uint64_t>{{-1, 1}}, [](auto& p) { return p.PackReadDictionSByteUInt64(); },
                    "sbyte,ulong");
    ExpectRoundTrip(PacketDictionary<uint32_t, int32_t>{{1, -1}}, [](auto& p) { return p.PackReadDictionUInt32Int32(); },
                    "uint,int");
    ExpectRoundTrip(PacketDictionary<uint32_t, int8_t>{{1, -1}}, [](auto& p) { return p.PackReadDictionUInt32SByte(); },
                    "uint,sbyte");
    ExpectRoundTrip(PacketDictionary<uint32_t, uint32_t>{{1, 2}},
                    [](auto& p) { return p.PackReadDictionUInt32UInt32(); }, "uint,uint");
    ExpectRoundTrip(PacketDictionary<uint32_t, uint64_t>{{1, 2}},
                    [](auto& p) { return p.PackReadDictionUInt32UInt64(); }, "uint,ulong");
    ExpectRoundTrip(PacketDictionary<uint32_t, uint16_t>{{1, 2}},
                    [](auto& p) { return p.PackReadDictionUInt32UInt16(); }, "uint,ushort");
    ExpectRoundTrip(PacketDictionary<uint64_t, int32_t>{{UINT64_MAX, 2}},
                    [](auto& p) { return p.PackReadDictionUInt64Int32(); }, "ulong,int");
    ExpectRoundTrip(PacketDictionary<uint64_t, int8_t>{{1, 2}}, [](auto& p) { return p.PackReadDictionUInt64SByte(); },
                    "ulong,sbyte");
    ExpectRoundTrip(PacketDictionary<uint64_t, uint32_t>{{1, 2}},
                    [](auto& p) { return p.PackReadDictionUInt64UInt32(); }, "ulong,uint");
    ExpectRoundTrip(PacketDictionary<uint16_t, int32_t>{{1, 2}}, [](auto& p) { return p.PackReadDictionUInt16Int32(); },
                    "ushort,int");
    ExpectRoundTrip(PacketDictionary<uint16_t, int8_t>{{1, 2}}, [](auto& p) { return p.PackReadDictionUInt16SByte(); },
                    "ushort,sbyte");
    ExpectRoundTrip(PacketDictionary<uint16_t, uint32_t>{{1, 2}},
                    [](auto& p) { return p.PackReadDictionUInt16UInt32(); }, "ushort,uint");
    ExpectRoundTrip(PacketDictionary<uint16_t, int8_t>{{1, -2}, {3, 4}},
                    [](auto& p) {
                        // The sorted reader returns another map type, so its entries are copied
                        // into the written type to be compared.
                        auto m = p.PackReadSortedDictionUInt16SByte();
                        return PacketDictionary<uint16_t, int8_t>(m.begin(), m.end());
                    },
                    "sorted ushort,sbyte");
}

// Readers that no writer matches, fed bytes laid out by hand.
TEST(PacketFamilyTest, ReaderOnlyDictionaries) {
    DynamicPacket w;
    // The types of the arguments decide how many bytes are written, so every call below casts its
    // key and value to the exact type the reader expects.
    auto entry = [&](auto key, auto value) {
        w.PackWrite(key);
        w.PackWrite(value);
    };
    // Each statement lays out one dictionary: a 32-bit count of 1 and then its entry. The comma
    // operator guarantees that the count goes first.
    w.PackWrite(uint32_t(1)), entry(uint8_t(1), true);
    w.PackWrite(uint32_t(1)), entry(uint8_t(1), uint8_t(2));
    w.PackWrite(uint32_t(1)), entry(uint8_t(1), int64_t(-3));
    w.PackWrite(uint32_t(1)), entry(uint8_t(1), uint16_t(4));
    w.PackWrite(uint32_t(1)), entry(uint8_t(1), uint64_t(5));
    w.PackWrite(uint32_t(1)), entry(int8_t(-1), int32_t(6));
    w.PackWrite(uint32_t(1)), entry(int8_t(-1), int8_t(-7));
    w.PackWrite(uint32_t(1)), entry(uint16_t(1), uint8_t(8));
    w.PackWrite(uint32_t(1)), entry(uint16_t(1), 0.25f);
    w.PackWrite(uint32_t(1)), entry(uint32_t(1), uint8_t(9));
    w.PackWrite(uint32_t(1)), entry(uint32_t(1), int64_t(-10));
    w.PackWrite(uint32_t(1)), entry(uint32_t(1), false);
    w.PackWrite(uint32_t(1)), entry(uint64_t(1), uint8_t(11));
    w.PackWrite(uint32_t(1)), w.PackWrite(int8_t(-2)), WritePacketString(w, "sb");
    w.PackWrite(uint32_t(1)), WritePacketString(w, "k"), w.PackWrite(uint8_t(12));
    w.PackWrite(uint32_t(1)), WritePacketString(w, "k"), w.PackWrite(uint32_t(13));
    w.PackWrite(uint32_t(1)), WritePacketString(w, "k"), WritePacketString(w, "v");
    // The value is itself a counted list, so a second count, 2, follows the key before the two
    // texts.
    w.PackWrite(uint32_t(1)), WritePacketString(w, "k"), w.PackWrite(uint32_t(2)), WritePacketString(w, "x"),
        WritePacketString(w, "y");
    // All dictionaries lie in one stream without separators, so a reader that takes a wrong width
    // also spoils the ones after it.
    DynamicPacket r = Reopen(w);
    EXPECT_EQ(r.PackReadDictionByteBool(), (PacketDictionary<uint8_t, bool>{{1, true}}));
    EXPECT_EQ(r.PackReadDictionByteByte(), (PacketDictionary<uint8_t, uint8_t>{{1, 2}}));
    EXPECT_EQ(r.PackReadDictionByteInt64(), (PacketDictionary<uint8_t, int64_t>{{1, -3}}));
    EXPECT_EQ(r.PackReadDictionByteUInt16(), (PacketDictionary<uint8_t, uint16_t>{{1, 4}}));
    EXPECT_EQ(r.PackReadDictionByteUInt64(), (PacketDictionary<uint8_t, uint64_t>{{1, 5}}));
    EXPECT_EQ(r.PackReadDictionSByteInt32(), (PacketDictionary<int8_t, int32_t>{{-1, 6}}));
    EXPECT_EQ(r.PackReadDictionSByteSByte(), (PacketDictionary<int8_t, int8_t>{{-1, -7}}));
    EXPECT_EQ(r.PackReadDictionUInt16Byte(), (PacketDictionary<uint16_t, uint8_t>{{1, 8}}));
    EXPECT_EQ(r.PackReadDictionUInt16Float(), (PacketDictionary<uint16_t, float>{{1, 0.25f}}));
    EXPECT_EQ(r.PackReadDictionUInt32Byte(), (PacketDictionary<uint32_t, uint8_t>{{1, 9}}));
    EXPECT_EQ(r.PackReadDictionUInt32Int64(), (PacketDictionary<uint32_t, int64_t>{{1, -10}}));
    EXPECT_EQ(r.PackReadDictionUInt32bool(), (PacketDictionary<uint32_t, bool>{{1, false}}));
    EXPECT_EQ(r.PackReadDictionUInt64Byte(), (PacketDictionary<uint64_t, uint8_t>{{1, 11}}));
    EXPECT_EQ(r.PackReadDictionSByteString(), (PacketDictionary<int8_t, std::string>{{-2, "sb"}}));
    EXPECT_EQ(r.PackReadDictionStringByte(), (PacketDictionary<std::string, uint8_t>{{"k", 12}}));
    EXPECT_EQ(r.PackReadDictionStringUint32(), (PacketDictionary<std::string, uint32_t>{{"k", 13}}));
    EXPECT_EQ(r.PackReadDictionStringString(), (PacketDictionary<std::string, std::string>{{"k", "v"}}));
    EXPECT_EQ(r.PackReadDictionStringStrings(),
              (PacketDictionary<std::string, std::vector<std::string>>{{"k", {"x", "y"}}}));
    // Var-string keys: count 1, LEB128 length 2, "ky", then the value.
    DynamicPacket v(Bytes({1, 0, 0, 0, 2, 'k', 'y', 14, 0, 0, 0}));
    EXPECT_EQ(v.PackReadDictionStringInt32(), (PacketDictionary<std::string, int32_t>{{"ky", 14}}));
}

TEST(PacketFamilyTest, SortedDictionariesComeBackInOrder) {
    DynamicPacket w;
    // The keys are given as 2 and then -1; the sorted reader must yield -1 first.
    w.PackWrite(PacketDictionary<int32_t, int32_t>{{2, 20}, {-1, 10}});
    w.PackWrite(PacketDictionary<int8_t, uint32_t>{{1, 1}});
    w.PackWrite(PacketDictionary<int8_t, uint64_t>{{1, 1}});
    w.PackWrite(PacketDictionary<uint32_t, int8_t>{{1, 1}});
    w.PackWrite(PacketDictionary<uint32_t, uint16_t>{{1, 1}});
    w.PackWrite(PacketDictionary<uint32_t, uint32_t>{{1, 1}});
    w.PackWrite(PacketDictionary<uint64_t, int32_t>{{1, 1}});
    w.PackWrite(PacketDictionary<uint64_t, int8_t>{{1, 1}});
    w.PackWrite(uint32_t(2));
    // The entry for "b" is written before the one for "a", so finding "a" at the front proves the
    // sorting and not the stream order.
    WritePacketString(w, "b"), WritePacketString(w, "2"), WritePacketString(w, "a"), WritePacketString(w, "1");
    DynamicPacket r = Reopen(w);
    EXPECT_EQ(r.PackReadSortedDictionInt32Int32(), (PacketSortedDictionary<int32_t, int32_t>{{-1, 10}, {2, 20}}));
    // Checking the size is enough for these single entries to show that the count was found where
    // the previous reader stopped; a wrong width before it would shift the count.
    EXPECT_EQ(r.PackReadSortedDictionSByteUInt32().size(), 1u);
    EXPECT_EQ(r.PackReadSortedDictionSByteUInt64().size(), 1u);
    EXPECT_EQ(r.PackReadSortedDictionUInt32SByte().size(), 1u);
    EXPECT_EQ(r.PackReadSortedDictionUInt32UInt16().size(), 1u);
    EXPECT_EQ(r.PackReadSortedDictionUInt32UInt32().size(), 1u);
    EXPECT_EQ(r.PackReadSortedDictionUInt64Int32().size(), 1u);
    EXPECT_EQ(r.PackReadSortedDictionUInt64SByte().size(), 1u);
    auto strings = r.PackReadSortedDictionStringString();
    EXPECT_EQ(strings.begin()->first, "a");
    EXPECT_EQ(strings.size(), 2u);
}

TEST(PacketFamilyTest, RepeatedKeysReplaceOrFailByReader) {
    // A count of 2, then the key 5 with value 1 and the key 5 again with value 2, each as 32 bits.
    const std::vector<uint8_t> twice = Bytes({2, 0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0});
    {
        DynamicPacket p(twice);
        // This reader assigns, so the later value 2 replaces 1.
        EXPECT_EQ(p.PackReadDictionUInt32UInt32(), (PacketDictionary<uint32_t, uint32_t>{{5, 2}}));
    }
    {
        DynamicPacket p(twice);
        // The sorted reader adds instead of assigning, so the second 5 is an error.
        EXPECT_THROW(p.PackReadSortedDictionUInt32UInt32(), PacketError);
    }
    {
        DynamicPacket p(twice);
        // Starts with a foreign entry to show that the fill form empties its target before
        // reading. The failure comes at the second entry, so the first one stays in the map: the
        // target is not rolled back.
        PacketDictionary<uint32_t, uint32_t> filled{{99, 99}};
        EXPECT_THROW(p.PackRead(filled), PacketError);
        EXPECT_EQ(filled, (PacketDictionary<uint32_t, uint32_t>{{5, 1}})) << "emptied, then the first entry kept";
    }
}

TEST(PacketFamilyTest, FillFormsEmptyOrAddAsNamed) {
    DynamicPacket w;
    w.PackWrite(uint32_t(1));
    WritePacketString(w, "new"), WritePacketString(w, "1");
    w.PackWrite(uint32_t(1));
    WritePacketString(w, "old"), WritePacketString(w, "2");
    w.PackWrite(std::vector<int32_t>{7});
    w.PackWrite(std::vector<int32_t>{8});
    w.PackWrite(std::vector<uint64_t>{9});
    DynamicPacket r = Reopen(w);
    // Holds a key that is absent from the first dictionary in the stream but present in the
    // second.
    PacketDictionary<std::string, std::string> texts{{"old", "0"}};
    r.PackRead(texts);
    // The form for text keys adds to what the map holds, unlike the form for uint keys, which
    // empties it first.
    EXPECT_EQ(texts, (PacketDictionary<std::string, std::string>{{"old", "0"}, {"new", "1"}}));
    // The failing entry is read completely, key and value, before the repeat is refused. That is
    // why the list read next starts at the right place.
    EXPECT_THROW(r.PackRead(texts), PacketError) << "a key it already holds";
    std::vector<int32_t> list{1};
    // The named list reader appends, so 1 stays in front of 7, whereas the PackRead below drops
    // both before it reads 8.
    r.PackReadListInt32(list);
    EXPECT_EQ(list, (std::vector<int32_t>{1, 7})) << "adds";
    r.PackRead(list);
    EXPECT_EQ(list, (std::vector<int32_t>{8})) << "empties first";
    std::unordered_set<uint64_t> set{1};
    r.PackRead(set);
    EXPECT_EQ(set, (std::unordered_set<uint64_t>{9}));
}

TEST(PacketFamilyTest, CountsAtOrPast2To31) {
    // All bits set is 4294967295, or -1 as a signed 32-bit number. Lists, sets and dictionaries
    // treat such a count as empty, while the array readers throw. No data follows, so neither may
    // try to read elements.
    const std::vector<uint8_t> huge = Bytes({0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_TRUE(DynamicPacket(huge).PackReadListInt32().empty());
    EXPECT_TRUE(DynamicPacket(huge).PackReadSetUInt32().empty());
    EXPECT_TRUE(DynamicPacket(huge).PackReadDictionInt32Int32().empty());
    EXPECT_THROW(DynamicPacket(huge).PackReadInts(), PacketError);
    EXPECT_THROW(DynamicPacket(huge).PackReadStrings(), PacketError);
    EXPECT_THROW(DynamicPacket(huge).PackReadArray<PointRecord>(), PacketError);
}

TEST(PacketFamilyTest, CharacterArraysStopAtTheEndOfData) {
    // The count promises three characters but only two follow. The reader returns what is there
    // instead of failing.
    DynamicPacket p(Bytes({3, 0, 'a', 'b'}));
    EXPECT_EQ(p.PackReadChars(), u"ab");
    DynamicPacket cut(Bytes({'a', 0xE4, 0xB8}));  // the second character breaks off
    // Five are asked for. The "a" is whole; E4 announces three bytes and only two are left, so
    // that character is dropped.
    EXPECT_EQ(cut.PackReadChars(5), u"a");
    DynamicPacket one(Bytes({0xE4}));
    EXPECT_THROW(one.PackReadChar(), PacketError) << "a single character must be whole";
}

TEST(PacketFamilyTest, WritersRefuseWhatTheirCountsCannotHold) {
    struct Case {
        const char* name;
        std::function<void(DynamicPacket&)> fits;
        std::function<void(DynamicPacket&)> overflows;
    };
    // 32767 units take 65534 bytes, the most that fits a 16-bit byte count in pairs. One more unit
    // makes 65536, past the limit of 65535.
    const std::string wideMax(32767, 'w');
    // With one byte per character the whole range of the count can be used, up to 65535.
    const std::string byteMax(65535, 'b');
    // Each pair sits on both sides of a limit. The short UTF-8 text drops one byte and adds a
    // two-byte character: 65534 + 2 = 65536. In the list the text that does not fit comes second,
    // so a writer has to measure all elements before it writes the count.
    const Case cases[] = {
        {"wide string", [&](auto& p) { p.PackWrite(wideMax); }, [&](auto& p) { p.PackWrite(wideMax + "w"); }},
        {"wide string of wide characters", [](auto& p) { p.PackWrite(std::string(32767 * 3 / 3, 'x')); },
         [](auto& p) {
             std::string t;
             // 16384 characters of two units each are 32768 units, or 65536 bytes: one past what
             // the count can hold, although there are far fewer than 32767 characters.
             for (int i = 0; i < 16384; ++i) t += "\xF0\x9F\x98\x80";  // two UTF-16 units each
             p.PackWrite(t);
         }},
        {"ASCII string", [&](auto& p) { p.PackASCIIWrite(byteMax); }, [&](auto& p) { p.PackASCIIWrite(byteMax + "b"); }},
        {"short UTF-8 string", [&](auto& p) { p.PackUTF8Write(byteMax); },
         [&](auto& p) { p.PackUTF8Write(byteMax.substr(1) + "\xC3\xA9"); }},
        {"char array", [](auto& p) { p.PackWrite(std::u16string(65535, u'c')); },
         [](auto& p) { p.PackWrite(std::u16string(65536, u'c')); }},
        {"string list", [&](auto& p) { p.PackWrite(std::vector<std::string>{"a", wideMax}); },
         [&](auto& p) { p.PackWrite(std::vector<std::string>{"a", wideMax + "w"}); }},
        {"dictionary of wide strings", [&](auto& p) { p.PackWrite(PacketDictionary<int32_t, std::string>{{1, wideMax}}); },
         [&](auto& p) { p.PackWrite(PacketDictionary<int32_t, std::string>{{1, "a"}, {2, wideMax + "w"}}); }},
    };
    for (const Case& c : cases) {
        DynamicPacket ok;
        EXPECT_NO_THROW(c.fits(ok)) << c.name;
        DynamicPacket p;
        // A value written beforehand makes the later comparison show two things: the refused write
        // added nothing, and it left the earlier bytes alone.
        p.PackWrite(int32_t(42));
        try {
            c.overflows(p);
            // Reached only if the write did not throw. An exception of another type is not caught
            // here and fails the test by itself.
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const PacketError& e) {
            EXPECT_EQ(e.Kind(), PacketErrorKind::Overflow) << c.name;
        }
        EXPECT_EQ(p.ToArray(), Bytes({42, 0, 0, 0})) << c.name << ": nothing written";
    }
}

TEST(PacketFamilyTest, BadArgumentsFail) {
    DynamicPacket p;
    // A count above the size is refused for characters and for records, while number arrays are
    // filled up with zeros instead.
    EXPECT_THROW(p.PackWrite(std::u16string(u"ab"), 3), PacketError);
    EXPECT_THROW(p.PackWrite(std::vector<PointRecord>{PointRecord{}}, 2), PacketError);
    // 0xD800 is half of a surrogate pair and has no UTF-8 form of its own.
    EXPECT_THROW(p.PackWrite(char16_t(0xD800)), PacketError);
    EXPECT_THROW(p.PackWrite(std::vector<int32_t>{1}, -1), PacketError);
    // Two bytes starting at offset 1 would end at 3, past the array's size of 2.
    EXPECT_THROW(DynamicPacket(Bytes({1, 2}), 1, 2), PacketError);
    EXPECT_THROW(p.Seek(-1, SeekOrigin::Begin), PacketError);
    // None of the refused writes above left a byte behind.
    EXPECT_EQ(p.PackGetLength(), 0);
    // The scale is in byte 14, and 29 is one more than the largest allowed, 28.
    DynamicPacket badDecimal(Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 29, 0}));
    EXPECT_THROW(badDecimal.PackReadDecimal(), PacketError) << "scale 29";
}

TEST(PacketFamilyTest, RecordsCarryThemselves) {
    // One negative number and one text with a two-byte character, so sign and encoding are covered
    // in every collection below.
    PointRecord a{1, "a"}, b{-2, "\xC3\xA9"};
    // The template keyword is required because the type of p depends on the lambda's auto
    // parameter; without it the < would be read as a comparison.
    ExpectRoundTrip(a, [](auto& p) { return p.template PackReadData<PointRecord>(); }, "record");
    std::vector<PointRecord> list{a, b};
    ExpectRoundTrip(list, [](auto& p) { return p.template PackReadArray<PointRecord>(); }, "record array");
    ExpectRoundTrip(list, [](auto& p) { return p.template PackReadList<PointRecord>(); }, "record list");
    ExpectRoundTrip(PacketDictionary<std::string, PointRecord>{{"k\xC3\xA9", a}},
                    [](auto& p) {
                        // This reader fills a given map rather than returning one, so the lambda
                        // supplies an empty map and hands it back.
                        PacketDictionary<std::string, PointRecord> d;
                        p.PackRead(d);
                        return d;
                    },
                    "record dictionary, text keys");
    ExpectRoundTrip(PacketDictionary<uint8_t, PointRecord>{{1, a}, {2, b}},
                    [](auto& p) { return p.template PackReadDictionByte<PointRecord>(); }, "byte keys");
    ExpectRoundTrip(PacketDictionary<int32_t, PointRecord>{{-1, a}},
                    [](auto& p) { return p.template PackReadDictionInt32<PointRecord>(); }, "int keys");
    ExpectRoundTrip(PacketDictionary<int8_t, PointRecord>{{-1, a}},
                    [](auto& p) { return p.template PackReadDictionSByte<PointRecord>(); }, "sbyte keys");
    ExpectRoundTrip(PacketDictionary<uint64_t, PointRecord>{{UINT64_MAX, a}},
                    [](auto& p) { return p.template PackReadDictionUInt64<PointRecord>(); }, "ulong keys");
    ExpectRoundTrip(PacketSortedDictionary<uint32_t, PointRecord>{{3, a}, {1, b}},
                    [](auto& p) { return p.template PackReadSortedDictionUInt32<PointRecord>(); }, "sorted uint keys");
    // Here the records serve as keys too, so each key is read through the record's own
    // serialisation before its value.
    ExpectRoundTrip(PacketDictionary<PointRecord, PointRecord>{{a, b}, {b, a}},
                    [](auto& p) { return p.template PackReadDiction<PointRecord, PointRecord>(); }, "record keys");

    DynamicPacket w;
    // The two differently named writers both produce uint keys, and the assign forms below read
    // them into an unsorted and a sorted map.
    w.PackWriteDiction(PacketDictionary<uint32_t, PointRecord>{{7, a}});
    w.PackWriteUInt(PacketSortedDictionary<uint32_t, PointRecord>{{8, b}});
    // Writes only the first record and no count, so the reader below has to be given the same 1.
    w.PackWrite(list, 1);
    DynamicPacket r = Reopen(w);
    PacketDictionary<uint32_t, PointRecord> byUInt;
    r.PackRead(Out{byUInt});
    EXPECT_EQ(byUInt, (PacketDictionary<uint32_t, PointRecord>{{7, a}}));
    PacketSortedDictionary<uint32_t, PointRecord> sorted;
    r.PackRead(Out{sorted});
    EXPECT_EQ(sorted.at(8), b);
    std::vector<PointRecord> one;
    r.PackRead(OutArray{one}, 1);
    EXPECT_EQ(one, std::vector<PointRecord>{a});

    // Two entries with the key 1 are laid out by hand, since a map could not hold both.
    // Dictionaries of plain numbers replace on a repeat; the record reader throws.
    DynamicPacket dup;
    dup.PackWrite(uint32_t(2));
    dup.PackWrite(uint8_t(1)), a.Serialize(dup);
    dup.PackWrite(uint8_t(1)), b.Serialize(dup);
    DynamicPacket dr = Reopen(dup);
    EXPECT_THROW(dr.PackReadDictionByte<PointRecord>(), PacketError) << "record dictionaries add";
}

TEST(PacketFamilyTest, OneStreamOnePosition) {
    DynamicPacket p;
    p.PackWrite(int32_t(1));
    p.PackWrite(uint8_t(2));
    // Seek returns the new position. The length stays at 5 bytes.
    EXPECT_EQ(p.Seek(0, SeekOrigin::Begin), 0);
    EXPECT_EQ(p.ToArray(), Bytes({1, 0, 0, 0, 2})) << "the whole stream, whatever the position";
    // Reading four bytes moves the shared position to 4, so the write below replaces the 2 at
    // index 4 and does not append.
    EXPECT_EQ(p.PackReadInt32(), 1);
    p.PackWrite(uint8_t(9));  // a write goes where the read stopped
    EXPECT_EQ(p.ToArray(), Bytes({1, 0, 0, 0, 9}));
    // Two past the end of 5 bytes is position 7. Seeking alone adds nothing; the write at 7 fills
    // bytes 5 and 6 with zeros and brings the length to 8.
    p.Seek(2, SeekOrigin::End);
    p.PackWrite(uint8_t(7));
    EXPECT_EQ(p.ToArray(), Bytes({1, 0, 0, 0, 9, 0, 0, 7})) << "a gap fills with zeros";
    EXPECT_EQ(p.PackGetBuffer().size(), size_t(p.PackGetLength()));
}

TEST(PacketFamilyTest, StreamPacketsReadAndWriteButHaveNoMemory) {
    std::stringstream file(std::ios::in | std::ios::out | std::ios::binary);
    // The cast picks the constructor for a stream that can be both read and written; the istream
    // cast further down picks the one for reading only.
    DynamicPacket fs(static_cast<std::iostream&>(file));
    fs.PackWrite(int32_t(0x01020304));
    fs.PackWrite(std::string("A"));
    // Positioning is done on the stream itself, because a packet over a stream refuses Seek. A
    // string stream keeps separate read and write positions, so this leaves the write position
    // alone.
    file.seekg(0);
    EXPECT_EQ(fs.PackReadInt32(), 0x01020304);
    // The whole content, the position and the length need a buffer in memory, so each of these
    // calls throws instead of giving a partial answer.
    EXPECT_THROW(fs.ToArray(), PacketError);
    EXPECT_THROW(fs.Seek(0, SeekOrigin::Begin), PacketError);
    EXPECT_THROW(fs.PackGetLength(), PacketError);

    // The length 4 has to be passed, because a plain C string would end at the first zero byte.
    std::istringstream in(std::string("\x05\x00\x00\x00", 4));
    DynamicPacket reader(static_cast<std::istream&>(in));
    EXPECT_THROW(reader.PackWrite(int32_t(1)), PacketError);
    // The refused write did not disturb the stream: the number is still read from its start. It
    // uses up all four bytes, so the next read has nothing left and throws.
    EXPECT_EQ(reader.PackReadInt32(), 5);
    EXPECT_THROW(reader.PackReadByte(), PacketError);
}

}  // namespace
}  // namespace lg::test
