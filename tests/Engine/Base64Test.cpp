/*
 * Checks Base64Encode and Base64Decode against known pairs in both directions, then checks that
 * malformed text makes the decoder throw a CipherError of the Format kind.
 */
#include <gtest/gtest.h>

#include "Engine/Crypto/Base64.h"
#include "Engine/Crypto/CipherError.h"

namespace lg {
namespace {

TEST(Base64Test, Rfc4648VectorsBothWays) {
    using namespace std::string_literals;
    // The s suffix on the last pair keeps its zero byte, where a plain literal would end. Three
    // bytes fill four characters exactly, so "//4A" has no padding.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe\x00"s, "//4A"},
    };
    for (const auto& [bytes, encoded] : cases) {
        EXPECT_EQ(Base64Encode(bytes), encoded);
        EXPECT_EQ(Base64Decode(encoded), bytes);
    }
    // Line breaks and blanks between groups are skipped.
    EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy \n"), "foobar");
}

TEST(Base64Test, MalformedTextIsAFormatError) {
    for (const char* bad : {"Zm9", "Zm9vY", "Z===", "=Zm9", "Zg==Zg==", "Zm9v!", "Zm\x80v", "Zg=", "Zm9v===="}) {
        try {
            Base64Decode(bad);
            // Reached when nothing was thrown; without it, accepted text would pass unnoticed.
            ADD_FAILURE() << "accepted " << bad;
        } catch (const CipherError& e) {
            EXPECT_EQ(e.GetKind(), CipherError::Kind::Format) << bad;
        }
    }
}

}  // namespace
}  // namespace lg
