/*
 * Computes HMAC-SHA-256 through the OpenSSL functions that Crypto() loads on demand, and writes
 * raw bytes as hexadecimal without needing OpenSSL.
 */
#include "Engine/Crypto/Digest.h"

#include "Engine/Crypto/CipherError.h"
#include "Engine/Crypto/CryptoLibrary.h"

namespace lg {

std::string HmacSha256(std::string_view key, std::string_view data) {
    const CryptoLibrary* api = Crypto();
    if (!api) throw CipherError(CipherError::Kind::Cipher, "OpenSSL's libcrypto is not available");
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!api->hmac(api->sha256(), key.data(), static_cast<int>(key.size()),
                   reinterpret_cast<const unsigned char*>(data.data()), data.size(), out, &length)) {
        // Empties this thread's OpenSSL error queue, so a later call does not find this failure
        // there.
        api->clearError();
        throw CipherError(CipherError::Kind::Cipher, "HMAC-SHA-256 failed");
    }
    return std::string(reinterpret_cast<const char*>(out), length);
}

std::string ToHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        // A plain char can be negative and would index before the table; as unsigned, 0xAF gives
        // 10 and 15, so "af".
        auto b = static_cast<unsigned char>(c);
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

}  // namespace lg
