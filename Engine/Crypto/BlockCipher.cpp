/*
 * Encrypts and decrypts whole messages with AES-128 and DES in CBC mode, through the table of
 * libcrypto functions that Crypto() returns. Each public cipher function checks the key and vector
 * sizes, picks its cipher and leaves the work to Run. AES comes straight from the table, DES from
 * a library context that is set up on first use. Failed OpenSSL calls have their queued errors
 * cleared here, so they don't linger for other users of OpenSSL on the same thread.
 */
#include "Engine/Crypto/BlockCipher.h"

#include <climits>
#include <memory>
#include <mutex>

#include "Engine/Crypto/CipherError.h"
#include "Engine/Crypto/CryptoLibrary.h"

namespace lg {
namespace {

using Kind = CipherError::Kind;

/// libcrypto, or a Cipher error when it cannot be loaded.
const CryptoLibrary& Api() {
    const CryptoLibrary* api = Crypto();
    if (!api) throw CipherError(Kind::Cipher, "OpenSSL's libcrypto is not available");
    return *api;
}

// Crypto() needs no null check here: a context exists only after Api() has returned the table.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { Crypto()->contextFree(c); }
};

// The private library context with the legacy provider, made once and kept
// for the process (the provider is what knows DES).
struct LegacyContext {
    OSSL_LIB_CTX* context = nullptr;
    OSSL_PROVIDER* legacy = nullptr;
    EVP_CIPHER* des = nullptr;
};

// A failed step leaves des null, which Run reports as a Cipher error. The outcome is final either
// way, since call_once does not repeat a lambda that returned normally.
const LegacyContext& Legacy() {
    static LegacyContext made;
    static std::once_flag once;
    std::call_once(once, [] {
        const CryptoLibrary* api = Crypto();
        if (!api) return;
        made.context = api->libraryContextNew();
        if (!made.context) return;
        made.legacy = api->providerLoad(made.context, "legacy");
        if (made.legacy) made.des = api->cipherFetch(made.context, "DES-CBC", nullptr);
        // Also reached when the provider or the cipher could not be had, to drop the errors those
        // calls queued.
        api->clearError();
    });
    return made;
}

// The sizes must match exactly because cipherInit receives bare pointers and reads as many bytes
// as the cipher calls for.
void CheckSizes(std::string_view key, std::string_view iv, size_t keySize, size_t blockSize, const char* name) {
    if (key.size() != keySize)
        throw CipherError(Kind::Argument, std::string(name) + " needs a key of " + std::to_string(keySize) + " bytes");
    if (iv.size() != blockSize)
        throw CipherError(Kind::Argument,
                          std::string(name) + " needs an initialisation vector of " + std::to_string(blockSize) + " bytes");
}

std::string Run(const EVP_CIPHER* cipher, bool encrypt, std::string_view in, std::string_view key, std::string_view iv,
                size_t blockSize, const char* name) {
    const CryptoLibrary& api = Api();
    if (!cipher) throw CipherError(Kind::Cipher, std::string(name) + " is not available in this OpenSSL");
    // OpenSSL takes lengths as int. Leaving room for one block keeps the output size within int as
    // well.
    if (in.size() > size_t(INT_MAX) - blockSize) throw CipherError(Kind::Argument, "the message is too long");
    // Padding adds at least one byte, so even an empty message encrypts to one full block and
    // empty cipher text cannot be genuine.
    if (!encrypt && (in.empty() || in.size() % blockSize != 0))
        throw CipherError(Kind::Cipher, std::string(name) + " cipher text is not whole blocks");
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> ctx(api.contextNew());
    if (!ctx) throw CipherError(Kind::Cipher, "out of memory for a cipher");
    auto u8 = [](std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); };
    if (api.cipherInit(ctx.get(), cipher, u8(key), u8(iv), encrypt ? 1 : 0, nullptr) != 1) {
        api.clearError();
        throw CipherError(Kind::Cipher, std::string("cannot start ") + name);
    }
    // Padding can add up to a whole block: 16 bytes under AES become 32, while 5 become 16.
    std::string out(in.size() + blockSize, '\0');
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int tail = 0;
    // The final call handles the padding block and writes behind what the update produced, so it
    // must come second; it is skipped when the update fails.
    bool ok = api.cipherUpdate(ctx.get(), dst, &written, u8(in), static_cast<int>(in.size())) == 1 &&
              api.cipherFinal(ctx.get(), dst + written, &tail) == 1;
    api.clearError();
    // A wrong key usually shows up only as padding that does not fit, so the message names both
    // causes.
    if (!ok) throw CipherError(Kind::Cipher, std::string(name) + (encrypt ? " failed" : ": bad padding or wrong key"));
    // Cuts the spare room away: one AES block that holds 5 bytes of text had a 32-byte buffer and
    // ends as 5 bytes.
    out.resize(size_t(written) + size_t(tail));
    return out;
}

}  // namespace

// The sizes are checked before Api() is called, so a wrong key length is an Argument error even
// where libcrypto cannot be loaded.
std::string Aes128CbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    CheckSizes(key, iv, kAesKeySize, kAesBlockSize, "AES-128");
    return Run(Api().aes128Cbc(), true, plain, key, iv, kAesBlockSize, "AES-128");
}

std::string Aes128CbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    CheckSizes(key, iv, kAesKeySize, kAesBlockSize, "AES-128");
    return Run(Api().aes128Cbc(), false, cipher, key, iv, kAesBlockSize, "AES-128");
}

std::string DesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    CheckSizes(key, iv, kDesKeySize, kDesBlockSize, "DES");
    return Run(Legacy().des, true, plain, key, iv, kDesBlockSize, "DES");
}

std::string DesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    CheckSizes(key, iv, kDesKeySize, kDesBlockSize, "DES");
    return Run(Legacy().des, false, cipher, key, iv, kDesBlockSize, "DES");
}

std::string RandomBytes(size_t count) {
    const CryptoLibrary& api = Api();
    std::string out(count, '\0');
    // The size test stands first so that the cast to int never sees a count it cannot hold.
    if (count > size_t(INT_MAX) || api.randomBytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1) {
        api.clearError();
        throw CipherError(Kind::Cipher, "the random generator failed");
    }
    return out;
}

}  // namespace lg
