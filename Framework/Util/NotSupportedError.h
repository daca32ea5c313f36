#pragma once
// Raised by an operation that the object refuses by design (a change to a
// read-only view). The caller's mistake, not a state of the world.

#include <stdexcept>

namespace lg {

class NotSupportedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace lg
