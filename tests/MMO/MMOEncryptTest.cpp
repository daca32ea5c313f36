// The module's ciphers against vectors made with the openssl command-line
// tool, e.g.
//   printf '\xef\xbb\xbf{}' | openssl enc -aes-128-cbc -K <hex key> -iv <hex iv> -base64 -A
//   printf hello | openssl enc -des-cbc -provider legacy -provider default -K <hex> -iv <hex> | xxd -p -u
// with the test keys below (never the module's own).

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <string>

#include "Engine/Crypto/CipherError.h"
#include "Engine/Text/ByteOrderMark.h"
#include "MMO/Net/MMOEncrypt.h"

namespace lg {
namespace {

const MMOCipherKeys kKeys{"testaeskeyabcdef", "1234567890123456", "testdesk"};
const MMOCipherKeys kOtherKeys{"otheraeskeyzyxwv", "6543210987654321", "otherdes"};

using Kind = CipherError::Kind;

template <typename F>
Kind KindOf(F&& f) {
    try {
        f();
    } catch (const CipherError& e) {
        return e.GetKind();
    }
    ADD_FAILURE() << "no CipherError raised";
    return Kind::Argument;
}

TEST(MMOEncryptTest, AesMatchesOpensslVectors) {
    struct Case {
        const char* plain;
        const char* base64;
    };
    const Case cases[] = {
        {"{}", "G2AWXnaXzXANG5fjnaNMAQ=="},
        {R"({"uid":"a","gameID":"b"})", "BuBNQKDxdNzC935YfI7Df/8liexd/fktPt0hlU8Y6UM="},
        {"Line Guard 线 ガード 🛡️", "rodZ8aGvibLXzG1RZayLr0qmLZwCB69PWWp0X6rhBPfkn8qSMzIGWgzVZfeFioD0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MMOEncrypt::AESEncrypt(c.plain, kKeys), c.base64) << c.plain;
        EXPECT_EQ(MMOEncrypt::AESDecrypt(c.base64, kKeys), c.plain) << c.plain;
    }
    // Two plain characters and the mark: one block, 24 characters.
    EXPECT_EQ(MMOEncrypt::AESEncrypt("{}", kKeys).size(), 24u);
}

TEST(MMOEncryptTest, DesMatchesOpensslVectors) {
    struct Case {
        const char* plain;
        const char* hex;
    };
    const Case cases[] = {
        {"", "3A-EC-EC-CA-B8-61-8C-3E"},
        {"hello", "C4-9C-A5-5C-31-CF-C6-C1"},
        {"12345678", "B0-60-50-04-A0-37-E0-FD-2E-56-68-E9-77-EE-A6-3E"},
        {R"({"a":1})", "AF-27-BB-69-2C-24-B0-19"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MMOEncrypt::MD5Encrypt(c.plain, kKeys), c.hex) << c.plain;
        EXPECT_EQ(MMOEncrypt::MD5Decrypt(c.hex, kKeys), c.plain) << c.plain;
    }
    // An empty text is still one padding block; 8 bytes get a whole one more.
    EXPECT_EQ(MMOEncrypt::MD5Encrypt("", kKeys).size(), 23u);
    EXPECT_EQ(MMOEncrypt::MD5Encrypt("12345678", kKeys).size(), 47u);
    // Lower case and blanks around a piece read as well.
    EXPECT_EQ(MMOEncrypt::MD5Decrypt(" c4-9c -a5-5C-31-CF-C6-c1\n", kKeys), "hello");
}

TEST(MMOEncryptTest, RoundTripsCjkAndEmoji) {
    const std::string texts[] = {
        "线条守护者", "ラインガード", "라인 가드", "🛡️👨‍👩‍👧‍👦🎉", "mixed 混合 🎯 text\n\twith \"quotes\"",
        std::string(1000, 'x') + "末尾",
    };
    for (const std::string& t : texts) {
        EXPECT_EQ(MMOEncrypt::AESDecrypt(MMOEncrypt::AESEncrypt(t, kKeys), kKeys), t);
        EXPECT_EQ(MMOEncrypt::MD5Decrypt(MMOEncrypt::MD5Encrypt(t, kKeys), kKeys), t);
    }
}

TEST(MMOEncryptTest, AesReadingHonoursEveryByteOrderMark) {
    // Cipher texts of '{"k":"线🛡"}' behind each mark, made with openssl over
    // iconv's output, e.g. (printf '\xff\xfe'; printf ... | iconv -t UTF-16LE) | openssl enc ...
    const std::string text = "{\"k\":\"线🛡\"}";
    struct Case {
        const char* mark;
        const char* base64;
    };
    const Case cases[] = {
        {"UTF-8", "IT7juDfVj6+aMFUNw2oyH6kpjkx5mx7/JnaS3Jvmxuo="},
        {"UTF-16 LE", "ST6UffF4qGVFR6rA6iVjCr2ZdAtXksD2QvcABqCxaSU="},
        {"UTF-16 BE", "x6vKpyzWDZZqsS9i3wwYLki6h4TeeJOTYmx1wluek5U="},
        {"UTF-32 LE", "An3Md5WE44xt7ifwRrq+TA/+sTNRUIKpnrKLzIQnaC6bDxzzeKC98AjALczBnvCb"},
        {"UTF-32 BE", "QAn4gSOEFjYX1pRbTFZt4zi/V8c3CZbut+roTlE89hSZxvNnNBky8HJvJJWK/Kge"},
        {"none", "FT1O+IAsB7uTZ2YQKMdpsg=="},
    };
    for (const Case& c : cases) EXPECT_EQ(MMOEncrypt::AESDecrypt(c.base64, kKeys), text) << c.mark;
    // The same through our own encoder of each form.
    for (TextEncoding e : {TextEncoding::Utf8, TextEncoding::Utf16LE, TextEncoding::Utf16BE, TextEncoding::Utf32LE,
                           TextEncoding::Utf32BE}) {
        std::string marked = EncodeMarkedText(text, e);
        size_t length = 0;
        EXPECT_EQ(DetectByteOrderMark(marked, &length), e);
        EXPECT_GT(length, 0u);
        EXPECT_EQ(DecodeMarkedText(marked), text);
    }
    // A mark inside the DES text stays: only AES reading drops it.
    EXPECT_EQ(MMOEncrypt::MD5Decrypt(MMOEncrypt::MD5Encrypt("\xEF\xBB\xBFhi", kKeys), kKeys), "\xEF\xBB\xBFhi");
}

TEST(MMOEncryptTest, BadInputIsAClearError) {
    std::string good = MMOEncrypt::AESEncrypt("{\"a\":1}", kKeys);
    std::string goodHex = MMOEncrypt::MD5Encrypt("{\"a\":1}", kKeys);
    struct Case {
        const char* what;
        std::function<void()> call;
        Kind kind;
    };
    const Case cases[] = {
        {"empty AES plain text", [] { MMOEncrypt::AESEncrypt("", kKeys); }, Kind::Argument},
        {"AES without a key", [] { MMOEncrypt::AESEncrypt("x", MMOCipherKeys{}); }, Kind::Argument},
        {"AES key of the wrong length", [] { MMOEncrypt::AESEncrypt("x", {"short", "1234567890123456", ""}); },
         Kind::Argument},
        {"not Base64", [] { MMOEncrypt::AESDecrypt("not base64!", kKeys); }, Kind::Format},
        {"Base64 of a bad length", [] { MMOEncrypt::AESDecrypt("QUJD=", kKeys); }, Kind::Format},
        {"data after padding", [] { MMOEncrypt::AESDecrypt("QQ==QUJD", kKeys); }, Kind::Format},
        {"empty Base64", [] { MMOEncrypt::AESDecrypt("", kKeys); }, Kind::Argument},
        {"AES wrong key", [&] { MMOEncrypt::AESDecrypt(good, kOtherKeys); }, Kind::Cipher},
        {"AES not whole blocks", [] { MMOEncrypt::AESDecrypt("QUJD", kKeys); }, Kind::Cipher},
        {"AES bad padding", [&] {
             std::string tampered = good;
             tampered[tampered.size() - 4] = tampered[tampered.size() - 4] == 'A' ? 'B' : 'A';
             MMOEncrypt::AESDecrypt(tampered, kKeys);
         }, Kind::Cipher},
        {"empty hex", [] { MMOEncrypt::MD5Decrypt("", kKeys); }, Kind::Format},
        {"odd hex piece", [] { MMOEncrypt::MD5Decrypt("3A-ECE-EC", kKeys); }, Kind::Format},
        {"hex with a foreign digit", [] { MMOEncrypt::MD5Decrypt("3A-EG", kKeys); }, Kind::Format},
        {"hex with an empty piece", [] { MMOEncrypt::MD5Decrypt("3A--EC", kKeys); }, Kind::Format},
        {"hex of the wrong length", [] { MMOEncrypt::MD5Decrypt("3A-EC-EC", kKeys); }, Kind::Cipher},
        {"DES wrong key", [&] { MMOEncrypt::MD5Decrypt(goodHex, kOtherKeys); }, Kind::Cipher},
        {"DES without a key", [] { MMOEncrypt::MD5Encrypt("x", MMOCipherKeys{}); }, Kind::Argument},
    };
    for (const Case& c : cases) EXPECT_EQ(KindOf(c.call), c.kind) << c.what;
}

TEST(MMOEncryptTest, DesStaysOutOfTheDefaultLibraryContext) {
    MMOEncrypt::MD5Encrypt("x", kKeys);
    // The legacy provider was loaded into a context of our own only.
    EVP_CIPHER* des = EVP_CIPHER_fetch(nullptr, "DES-CBC", nullptr);
    EXPECT_EQ(des, nullptr);
    EVP_CIPHER_free(des);
}

TEST(MMOEncryptTest, GeneratedKeysAreFreshLowercaseDesKeys) {
    std::string a = MMOEncrypt::GenerateKey();
    std::string b = MMOEncrypt::GenerateKey();
    ASSERT_EQ(a.size(), 8u);
    for (char c : a) EXPECT_TRUE(c >= 'a' && c <= 'z');
    EXPECT_NE(a, b);
    MMOCipherKeys keys = kKeys;
    keys.DesKey = a;
    EXPECT_EQ(MMOEncrypt::MD5Decrypt(MMOEncrypt::MD5Encrypt("ok", keys), keys), "ok");
}

}  // namespace
}  // namespace lg
