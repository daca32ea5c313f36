/*
 * Binds the libcrypto functions the ciphers and digests use into one table at run time, and hands
 * that same table to every caller. Crypto() can return null, so callers check it before use.
 */
#include "Engine/Crypto/CryptoLibrary.h"

#include "Engine/Core/SharedLibrary.h"

namespace lg {
namespace {

const CryptoLibrary* Load() {
    return SharedLibrary::LoadTable<CryptoLibrary>(
        "libcrypto.so.3", "Crypto: libcrypto", "ciphers and digests will fail", [](auto Resolve, CryptoLibrary& api) {
            // The chain stops at the first name that does not resolve, so success means that every
            // entry listed here was found.
            return Resolve("ERR_clear_error", api.clearError) && Resolve("EVP_CIPHER_fetch", api.cipherFetch) &&
                   Resolve("EVP_CIPHER_CTX_new", api.contextNew) &&
                   Resolve("EVP_CIPHER_CTX_free", api.contextFree) &&
                   Resolve("EVP_CipherInit_ex2", api.cipherInit) && Resolve("EVP_CipherUpdate", api.cipherUpdate) &&
                   Resolve("EVP_CipherFinal_ex", api.cipherFinal) && Resolve("EVP_aes_128_cbc", api.aes128Cbc) &&
                   Resolve("OSSL_LIB_CTX_new", api.libraryContextNew) &&
                   Resolve("OSSL_PROVIDER_load", api.providerLoad) && Resolve("RAND_bytes", api.randomBytes) &&
                   Resolve("HMAC", api.hmac) && Resolve("EVP_sha256", api.sha256);
        });
}

}  // namespace

const CryptoLibrary* Crypto() {
    // Loaded by the first caller, whatever its thread; the others wait for it.
    static const CryptoLibrary* const api = Load();
    // The result of the first load is kept, a failure included; later calls do not try again.
    return api;
}

}  // namespace lg
