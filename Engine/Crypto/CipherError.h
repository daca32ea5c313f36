#pragma once
// The one error the ciphers raise. The kind tells a caller's bad argument
// (an empty text, a key of the wrong length) from text that is not in the
// expected form (not Base64, not hexadecimal) and from cipher text that does
// not decipher (wrong key, bad padding). Messages never hold key or text.

#include <stdexcept>
#include <string>

namespace lg {

class CipherError : public std::runtime_error {
public:
    enum class Kind { Argument, Format, Cipher };

    CipherError(Kind kind, const std::string& message) : std::runtime_error(message), mKind(kind) {}
    Kind GetKind() const { return mKind; }

private:
    Kind mKind;
};

}  // namespace lg
