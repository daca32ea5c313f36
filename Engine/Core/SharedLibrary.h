#pragma once
// A system library opened when it is first needed rather than linked in:
// a library that most runs never call then costs them neither its load
// time nor its resident pages. Its symbols stay local to it.

#include <string>

namespace lg {

struct SharedLibrary {
    /// The library `file` (a soname), opened; null when it cannot be (see LastError).
    static void* Open(const char* file);
    /// The symbol `name` of an opened library; null when it has none.
    static void* Symbol(void* library, const char* name);
    /// Why the last Open or Symbol failed.
    static std::string LastError();

    /// The function `name` of `library` into `out`; false when it has none.
    template <typename F>
    static bool Resolve(void* library, const char* name, F& out) {
        out = reinterpret_cast<F>(Symbol(library, name));
        return out != nullptr;
    }
};

}  // namespace lg
