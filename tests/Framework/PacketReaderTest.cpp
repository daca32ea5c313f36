// The reads the config tables stand on: Int32, packet strings, byte runs,
// end of data, negative counts, hostile lengths and malformed UTF-8.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <streambuf>

#include "PacketTestSupport.h"

namespace lg::test {
namespace {

PacketErrorKind ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const PacketError& e) {
        return e.Kind();
    }
    ADD_FAILURE() << "the read did not fail";
    return PacketErrorKind::BadData;
}

TEST(PacketReaderTest, Int32IsLittleEndianTwosComplement) {
    struct Case {
        std::vector<uint8_t> bytes;
        int32_t value;
    };
    for (const Case& c : {Case{Bytes({0x05, 0, 0, 0}), 5}, Case{Bytes({0xFF, 0xFF, 0xFF, 0xFF}), -1},
                          Case{Bytes({0, 0, 0, 0x80}), INT32_MIN}, Case{Bytes({0x78, 0x56, 0x34, 0x12}), 0x12345678}}) {
        DynamicPacket p(c.bytes);
        EXPECT_EQ(p.PackReadInt32(), c.value);
        EXPECT_EQ(p.Position(), 4);
    }
}

TEST(PacketReaderTest, PacketStringCountsBytesAndKeepsWhatItDecodes) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::string text;
        int64_t position;
    };
    const Case cases[] = {
        {"zero count is the blank text", Bytes({0, 0, 0, 0, 'x'}), "", 4},
        {"two bytes, one character", Bytes({2, 0, 0, 0, 0xC3, 0xA9}), "\xC3\xA9", 6},
        {"a byte-order mark stays", Bytes({4, 0, 0, 0, 0xEF, 0xBB, 0xBF, 'A'}), "\xEF\xBB\xBF" "A", 8},
        {"plain text", Bytes({3, 0, 0, 0, 'a', 'b', 'c', 'd'}), "abc", 7},
    };
    for (const Case& c : cases) {
        DynamicPacket p(c.bytes);
        EXPECT_EQ(p.PackReadString(), c.text) << c.name;
        EXPECT_EQ(p.Position(), c.position) << c.name;
    }
}

TEST(PacketReaderTest, ShortDataAndBadCountsFail) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::function<void(DynamicPacket&)> read;
        PacketErrorKind kind;
    };
    const Case cases[] = {
        {"Int32 with 3 bytes left", Bytes({1, 2, 3}), [](DynamicPacket& p) { p.PackReadInt32(); },
         PacketErrorKind::EndOfData},
        {"String of 10 with 4 left", Bytes({10, 0, 0, 0, 'a', 'b', 'c', 'd'}),
         [](DynamicPacket& p) { p.PackReadString(); }, PacketErrorKind::EndOfData},
        {"String of -1", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 'a'}), [](DynamicPacket& p) { p.PackReadString(); },
         PacketErrorKind::NegativeCount},
        {"empty packet", {}, [](DynamicPacket& p) { p.PackReadInt32(); }, PacketErrorKind::EndOfData},
        {"Bytes(-3)", Bytes({1, 2, 3}), [](DynamicPacket& p) { p.PackReadBytes(-3); }, PacketErrorKind::NegativeCount},
    };
    for (const Case& c : cases) {
        DynamicPacket p(c.bytes);
        EXPECT_EQ(ErrorOf([&] { c.read(p); }), c.kind) << c.name;
    }
}

TEST(PacketReaderTest, ByteRunsOfZeroAndNegativeLeaveThePosition) {
    DynamicPacket p(Bytes({1, 2, 3}));
    EXPECT_TRUE(p.PackReadBytes(0).empty());
    EXPECT_EQ(p.Position(), 0);
    EXPECT_THROW(p.PackReadBytes(-3), PacketError);
    EXPECT_EQ(p.Position(), 0);
    EXPECT_EQ(p.PackReadBytes(2), Bytes({1, 2}));
}

TEST(PacketReaderTest, TheCallersBytesAreCopied) {
    std::vector<uint8_t> bytes = Bytes({7, 0, 0, 0});
    DynamicPacket p(bytes);
    bytes[0] = 9;
    EXPECT_EQ(p.PackReadInt32(), 7);
}

// Lets the process map at most `bytes` more address space, so that a large
// allocation fails at once (bad_alloc, or the sanitizer's out-of-memory stop).
void LimitAddressSpaceGrowth(rlim_t bytes) {
    std::ifstream status("/proc/self/status");
    std::string line;
    rlim_t kib = 0;
    while (std::getline(status, line))
        if (line.rfind("VmSize:", 0) == 0) kib = std::stoull(line.substr(7));
    rlimit limit{kib * 1024 + bytes, kib * 1024 + bytes};
    setrlimit(RLIMIT_AS, &limit);
}

// A reader over a stream that cannot seek: it cannot tell how much remains.
class OneWayBuffer : public std::streambuf {
public:
    explicit OneWayBuffer(std::string data) : mData(std::move(data)) {
        setg(mData.data(), mData.data(), mData.data() + mData.size());
    }

private:
    std::string mData;
};

TEST(PacketReaderTest, HostileLengthsFailWithoutALargeAllocation) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::function<void(DynamicPacket&)> read;
    };
    const Case cases[] = {
        {"string of 2^31-1 bytes", Bytes({0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b'}),
         [](DynamicPacket& p) { p.PackReadString(); }},
        {"byte array of 2^31-1", Bytes({0xFF, 0xFF, 0xFF, 0x7F, 1}), [](DynamicPacket& p) { p.PackReadBytes(); }},
        {"long list of 2^31-1", Bytes({0xFF, 0xFF, 0xFF, 0x7F, 1}), [](DynamicPacket& p) { p.PackReadListUInt64(); }},
        {"string list of 2^31-1", Bytes({0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}),
         [](DynamicPacket& p) { p.PackReadListString(); }},
        {"dictionary of 2^31-1", Bytes({0xFF, 0xFF, 0xFF, 0x7F, 1, 1}),
         [](DynamicPacket& p) { p.PackReadDictionUInt32UInt32(); }},
        {"fixed count of 2^31-1", Bytes({1, 2}), [](DynamicPacket& p) { p.PackReadInts(INT32_MAX); }},
        {"var string of 2^31-1", Bytes({1, 0, 0, 0, 7, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a'}),
         [](DynamicPacket& p) { p.PackReadDictionByteString(); }},
    };
    // In a child process whose address space may grow by 64 MiB only: a read
    // that allocated for the announced length would end it.
    EXPECT_EXIT(
        {
            LimitAddressSpaceGrowth(64u << 20);
            for (const Case& c : cases) {
                std::string raw(c.bytes.begin(), c.bytes.end());
                for (int stream = 0; stream < 3; ++stream) {
                    std::istringstream seekable(raw);
                    OneWayBuffer oneWayBuffer(raw);
                    std::istream oneWay(&oneWayBuffer);
                    DynamicPacket p = stream == 0   ? DynamicPacket(c.bytes)
                                      : stream == 1 ? DynamicPacket(static_cast<std::istream&>(seekable))
                                                    : DynamicPacket(oneWay);
                    if (ErrorOf([&] { c.read(p); }) != PacketErrorKind::EndOfData) {
                        std::fprintf(stderr, "%s, stream %d: not end of data\n", c.name, stream);
                        ::_exit(2);
                    }
                }
            }
            ::_exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(PacketReaderTest, MalformedUtf8BecomesOneReplacementPerMaximalSubpart) {
    const std::string R = "\xEF\xBF\xBD";  // U+FFFD
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"lone continuation", "a\x80z", "a" + R + "z"},
        {"truncated two-byte at the end", "a\xC3", "a" + R},
        {"truncated three-byte before ASCII", "\xE2\x82" "A", R + "A"},
        {"truncated four-byte is one fault", "\xF0\x9F\x98" "!", R + "!"},
        {"overlong two-byte is two faults", "\xC0\xAF", R + R},
        {"overlong three-byte", "\xE0\x80\x80", R + R + R},
        {"surrogate code point", "\xED\xA0\x80", R + R + R},
        {"past U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
        {"bytes that never start a sequence", "\xFE\xFF", R + R},
        {"valid four-byte stays", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"a valid U+FFFD stays one", R, R},
    };
    for (const Case& c : cases) {
        DynamicPacket w;
        WritePacketString(w, c.bytes);
        DynamicPacket r = Reopen(w);
        EXPECT_EQ(r.PackReadString(), c.text) << c.name;
    }
}

}  // namespace
}  // namespace lg::test
