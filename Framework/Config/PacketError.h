#pragma once
// The failure of a packet read or write. Readers raise it to their caller
// and repair nothing; the caller decides (the config loader reports it).

#include <stdexcept>
#include <string>

namespace lg {

enum class PacketErrorKind {
    EndOfData,      // a read needs more bytes than remain
    NegativeCount,  // a count below 0 where a count of elements is needed
    DuplicateKey,   // a key repeats in a reader that adds rather than replaces
    Overflow,       // a value does not fit its count field
    BadArgument,    // an offset, count or character the call cannot take
    BadData,        // bytes that make no value of the type (a decimal's flags)
    Unsupported,    // the packet's stream cannot do this (seek on a reader)
};

class PacketError : public std::runtime_error {
public:
    PacketError(PacketErrorKind kind, const std::string& what) : std::runtime_error(what), mKind(kind) {}
    PacketErrorKind Kind() const { return mKind; }

private:
    PacketErrorKind mKind;
};

}  // namespace lg
