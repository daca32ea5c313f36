// The keyed digest through libcrypto, which the game loads with its first
// use (Engine/Crypto/CryptoLibrary); that the program does not map it at
// start-up is checked on the binary (tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include "Engine/Crypto/Digest.h"

namespace lg::test {
namespace {

TEST(Digest, HmacSha256GivesTheKnownDigests) {
    EXPECT_EQ(ToHex(HmacSha256("key", "The quick brown fox jumps over the lazy dog")),
              "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8");
    EXPECT_EQ(ToHex(HmacSha256("", "")), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

}  // namespace
}  // namespace lg::test
