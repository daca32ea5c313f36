#pragma once
// OpenSSL's libcrypto, loaded with the first cipher, digest or random bytes
// asked for rather than when the program starts: it is some 1.4 MB of
// resident pages, and runs that never speak to the reward service (offline
// play, most tests and tools) never need it. The types are the headers' own.

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

namespace lg {

struct CryptoLibrary {
    decltype(&::ERR_clear_error) clearError;
    decltype(&::EVP_CIPHER_fetch) cipherFetch;
    decltype(&::EVP_CIPHER_CTX_new) contextNew;
    decltype(&::EVP_CIPHER_CTX_free) contextFree;
    decltype(&::EVP_CipherInit_ex2) cipherInit;
    decltype(&::EVP_CipherUpdate) cipherUpdate;
    decltype(&::EVP_CipherFinal_ex) cipherFinal;
    decltype(&::EVP_aes_128_cbc) aes128Cbc;
    decltype(&::OSSL_LIB_CTX_new) libraryContextNew;
    decltype(&::OSSL_PROVIDER_load) providerLoad;
    decltype(&::RAND_bytes) randomBytes;
    decltype(&::HMAC) hmac;
    decltype(&::EVP_sha256) sha256;
};

/// libcrypto, loaded on the first call (from any thread); null, with one
/// error line, when it cannot be loaded: ciphers and digests then fail.
const CryptoLibrary* Crypto();

}  // namespace lg
