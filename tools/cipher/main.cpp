// lg_cipher: the reward module's ciphers by hand, for looking at replies and
// cloud copies. Reads standard input whole and writes the module's form to
// standard output: Base64 for AES, hexadecimal pairs ("0A-FF-3C") for DES.
//
//   lg_cipher aes-encrypt < request.json          # the module's own keys
//   lg_cipher aes-decrypt --key K --iv IV < reply.txt
//   lg_cipher des-decrypt < cloud.txt > save.json
//
// Without --key/--iv the module's settings are used. The input's bytes are
// taken exactly (a trailing newline included); enciphered output ends with
// a newline, deciphered output is the plain text exactly.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Crypto/CipherError.h"
#include "MMO/Net/MMOEncrypt.h"

int main(int argc, char** argv) {
    using namespace lg;
    CLI::App app{"Enciphers or deciphers standard input as the reward module does."};
    std::string mode, key, iv;
    app.add_option("mode", mode, "aes-encrypt, aes-decrypt, des-encrypt or des-decrypt")
        ->required()
        ->check(CLI::IsMember({"aes-encrypt", "aes-decrypt", "des-encrypt", "des-decrypt"}));
    app.add_option("--key", key, "The key (AES: 16 characters; DES: 8, also its vector)");
    app.add_option("--iv", iv, "The AES initialisation vector (16 characters)");
    CLI11_PARSE(app, argc, argv);

    bool aes = mode.rfind("aes", 0) == 0;
    if (!aes && !iv.empty()) {
        fmt::print(stderr, "lg_cipher: DES takes no --iv: its key is also its vector\n");
        return 2;
    }
    // The settings' own lines would say nothing the user asked for.
    std::optional<LogCapture> quiet(std::in_place);
    MMOCipherKeys keys = MMOEncrypt::ModuleKeys();
    quiet.reset();
    if (!key.empty()) (aes ? keys.AesKey : keys.DesKey) = key;
    if (!iv.empty()) keys.AesIV = iv;

    std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    try {
        std::string out;
        if (mode == "aes-encrypt") out = MMOEncrypt::AESEncrypt(input, keys) + "\n";
        else if (mode == "aes-decrypt") out = MMOEncrypt::AESDecrypt(input, keys);
        else if (mode == "des-encrypt") out = MMOEncrypt::MD5Encrypt(input, keys) + "\n";
        else out = MMOEncrypt::MD5DecryptBytes(input, keys);
        std::fwrite(out.data(), 1, out.size(), stdout);
    } catch (const CipherError& e) {
        fmt::print(stderr, "lg_cipher: {}\n", e.what());
        return 1;
    }
    return 0;
}
