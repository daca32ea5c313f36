#pragma once
// Block ciphers in CBC mode with PKCS#7 padding, over OpenSSL 3, on whole
// messages in memory. AES-128 comes from OpenSSL's default provider. DES is
// only in OpenSSL's legacy provider: it is loaded into a library context of
// our own, so the process's default context (and whatever else in the
// process uses OpenSSL) never sees the legacy algorithms.
//
// Every call makes its own cipher context, so calls may come from any
// thread. Failures raise CipherError: a key or vector of the wrong length is
// an Argument error, cipher text that does not decipher (a length that is
// not whole blocks, bad padding) is a Cipher error.

#include <string>
#include <string_view>

namespace lg {

constexpr size_t kAesKeySize = 16;
constexpr size_t kAesBlockSize = 16;
constexpr size_t kDesKeySize = 8;
constexpr size_t kDesBlockSize = 8;

std::string Aes128CbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string Aes128CbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

std::string DesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string DesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

/// `count` bytes from OpenSSL's random generator.
std::string RandomBytes(size_t count);

}  // namespace lg
