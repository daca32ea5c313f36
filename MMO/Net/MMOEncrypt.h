#pragma once
// The reward module's two text ciphers.
//
// AES (web protocol): AES-128-CBC, PKCS#7. The plain bytes are a UTF-8
// byte-order mark followed by the UTF-8 text; the cipher text travels as
// standard Base64. Reading honours a leading byte-order mark of any kind.
//
// DES (cloud save): DES-CBC, PKCS#7, key and vector the same 8 bytes; the
// cipher text travels as upper-case hexadecimal byte pairs joined by '-'
// ("0A-FF-3C"). The name MD5 is historical: the operation is DES.
//
// The one-argument forms use the module's keys, which are settings shared
// with the reward web service (and, for DES, with every installation that
// shares an account); the other forms take keys explicitly (the local
// service, tools, tests). Keys are never logged or shown. Every failure
// raises a CipherError (Engine/Crypto/CipherError.h) and nothing is caught
// here: the callers decide.

#include <string>
#include <string_view>

namespace lg {

struct MMOCipherKeys {
    std::string AesKey;  // 16 ASCII bytes
    std::string AesIV;   // 16 ASCII bytes
    std::string DesKey;  // 8 ASCII bytes: key and vector
};

class MMOEncrypt {
public:
    static std::string AESEncrypt(std::string_view plainText);
    static std::string AESEncrypt(std::string_view plainText, const MMOCipherKeys& keys);
    static std::string AESDecrypt(std::string_view cipherStr);
    static std::string AESDecrypt(std::string_view cipherStr, const MMOCipherKeys& keys);

    static std::string MD5Encrypt(std::string_view pOriginal);
    static std::string MD5Encrypt(std::string_view pOriginal, const MMOCipherKeys& keys);
    /// The deciphered bytes read as UTF-8 text (malformed bytes become U+FFFD;
    /// a byte-order mark stays in the text).
    static std::string MD5Decrypt(std::string_view pOriginal);
    static std::string MD5Decrypt(std::string_view pOriginal, const MMOCipherKeys& keys);
    /// The deciphered bytes exactly (the cloud save checks them as a file).
    static std::string MD5DecryptBytes(std::string_view pOriginal, const MMOCipherKeys& keys);

    /// A fresh random DES key: 8 lowercase ASCII letters, the form of the
    /// module's own key. For tooling; the module never calls it.
    static std::string GenerateKey();

    /// The module's keys (its settings).
    static MMOCipherKeys ModuleKeys();

    /// The hexadecimal form of the DES cipher text, and back.
    static std::string ToHexPairs(std::string_view bytes);
    static std::string FromHexPairs(std::string_view text);
};

}  // namespace lg
