/*
 * Turns text into two transport forms and back: AES bytes as Base64, and DES bytes as dashed
 * hexadecimal pairs. The short forms fetch the keys through ModuleKeys and pass them to the
 * explicit forms, which do the work. Each explicit form checks that its keys are set before it
 * calls the cipher. No state is kept between calls.
 */
#include "MMO/Net/MMOEncrypt.h"

#include "Engine/Crypto/Base64.h"
#include "Engine/Crypto/BlockCipher.h"
#include "Engine/Crypto/CipherError.h"
#include "Engine/Text/ByteOrderMark.h"
#include "Engine/Text/Utf8.h"
#include "MMO/Core/MMOConstConfig.h"

namespace lg {
namespace {

using Kind = CipherError::Kind;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Only emptiness is tested here; the length of a key is not.
void NeedAesKeys(const MMOCipherKeys& keys) {
    if (keys.AesKey.empty() || keys.AesIV.empty()) throw CipherError(Kind::Argument, "the AES key or vector is not set");
}

void NeedDesKey(const MMOCipherKeys& keys) {
    if (keys.DesKey.empty()) throw CipherError(Kind::Argument, "the DES key is not set");
}

// Accepts both cases, although ToHexPairs writes upper case only; -1 marks any other character.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string MMOEncrypt::AESEncrypt(std::string_view plainText) { return AESEncrypt(plainText, ModuleKeys()); }
std::string MMOEncrypt::AESDecrypt(std::string_view cipherStr) { return AESDecrypt(cipherStr, ModuleKeys()); }
std::string MMOEncrypt::MD5Encrypt(std::string_view pOriginal) { return MD5Encrypt(pOriginal, ModuleKeys()); }
std::string MMOEncrypt::MD5Decrypt(std::string_view pOriginal) { return MD5Decrypt(pOriginal, ModuleKeys()); }

std::string MMOEncrypt::AESEncrypt(std::string_view plainText, const MMOCipherKeys& keys) {
    // Empty text is refused before the mark is added; afterwards the input could no longer be
    // empty.
    if (plainText.empty()) throw CipherError(Kind::Argument, "nothing to encipher: the text is empty");
    NeedAesKeys(keys);
    // The service's text reader expects the UTF-8 mark before the text.
    std::string plain;
    plain.reserve(kUtf8Mark.size() + plainText.size());
    plain += kUtf8Mark;
    plain += plainText;
    return Base64Encode(Aes128CbcEncrypt(plain, keys.AesKey, keys.AesIV));
}

std::string MMOEncrypt::AESDecrypt(std::string_view cipherStr, const MMOCipherKeys& keys) {
    std::string cipher = Base64Decode(cipherStr);
    if (cipher.empty()) throw CipherError(Kind::Argument, "nothing to decipher: the text is empty");
    NeedAesKeys(keys);
    return DecodeMarkedText(Aes128CbcDecrypt(cipher, keys.AesKey, keys.AesIV));
}

std::string MMOEncrypt::MD5Encrypt(std::string_view pOriginal, const MMOCipherKeys& keys) {
    NeedDesKey(keys);
    // The vector is the key itself, not a random value, so the same text under the same key gives
    // the same cipher text.
    return ToHexPairs(DesCbcEncrypt(pOriginal, keys.DesKey, keys.DesKey));
}

std::string MMOEncrypt::MD5Decrypt(std::string_view pOriginal, const MMOCipherKeys& keys) {
    return utf8::Sanitize(MD5DecryptBytes(pOriginal, keys));
}

std::string MMOEncrypt::MD5DecryptBytes(std::string_view pOriginal, const MMOCipherKeys& keys) {
    // The text is parsed before the key is checked, so malformed pairs are reported even when no
    // key is set.
    std::string cipher = FromHexPairs(pOriginal);
    NeedDesKey(keys);
    return DesCbcDecrypt(cipher, keys.DesKey, keys.DesKey);
}

std::string MMOEncrypt::GenerateKey() {
    // Rejection sampling keeps the 26 letters equally likely (256 is not a
    // multiple of 26).
    constexpr unsigned kLimit = 26 * (256 / 26);
    // The limit works out as 26 * 9 = 234. Byte 27 gives 27 % 26 = 1, the letter b, while byte 240
    // is dropped. Dropped bytes can leave a batch short, so the outer loop draws again, and the
    // size test inside stops a later batch from overfilling the key.
    std::string key;
    while (key.size() < kDesKeySize)
        for (char r : RandomBytes(kDesKeySize)) {
            auto v = static_cast<unsigned char>(r);
            if (v < kLimit && key.size() < kDesKeySize) key += static_cast<char>('a' + v % 26);
        }
    return key;
}

std::string MMOEncrypt::ToHexPairs(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Needed because 0 * 3 - 1 would wrap round to a huge size.
    if (bytes.empty()) return {};
    // Three places per byte less the last dash: 3 bytes give 8 characters. The string starts as
    // all dashes, so the loop writes only the digits.
    std::string out(bytes.size() * 3 - 1, '-');
    for (size_t i = 0; i < bytes.size(); ++i) {
        // A plain char may be negative, and the shift would then give a negative index into the
        // digits.
        auto b = static_cast<unsigned char>(bytes[i]);
        out[i * 3] = kDigits[b >> 4];
        out[i * 3 + 1] = kDigits[b & 15];
    }
    return out;
}

// Splits at each dash and reads each piece as one byte, ignoring blanks around it. Empty text and
// a trailing dash, as in "0A-", both leave an empty piece and throw.
std::string MMOEncrypt::FromHexPairs(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 3 + 1);
    size_t start = 0;
    while (true) {
        size_t dash = text.find('-', start);
        std::string_view piece = text.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start);
        while (!piece.empty() && IsBlank(piece.front())) piece.remove_prefix(1);
        while (!piece.empty() && IsBlank(piece.back())) piece.remove_suffix(1);
        if (piece.empty()) throw CipherError(Kind::Format, "not hexadecimal byte pairs: an empty piece");
        int value = 0;
        if (piece.size() > 2) throw CipherError(Kind::Format, "not hexadecimal byte pairs: a piece longer than a byte");
        for (char c : piece) {
            int d = HexDigit(c);
            if (d < 0) throw CipherError(Kind::Format, "not hexadecimal byte pairs: a character that is not a hex digit");
            // "3C" becomes 3 * 16 + 12 = 60. A single digit is accepted as well, so "A" reads as
            // 10.
            value = value * 16 + d;
        }
        out += static_cast<char>(value);
        if (dash == std::string_view::npos) break;
        start = dash + 1;
    }
    return out;
}

// Returns copies read from the settings at each call, so a changed setting takes effect with the
// next call.
MMOCipherKeys MMOEncrypt::ModuleKeys() {
    const MMOConstConfig& config = MMOConstConfig::Instance();
    return {config.AesKey, config.AesIV, config.DesKey};
}

}  // namespace lg
