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

    /// Resolves the functions of one opened library: `resolve(name, out)`.
    struct Resolver {
        void* library;
        template <typename F>
        bool operator()(const char* name, F& out) const {
            return Resolve(library, name, out);
        }
    };

    /// The library `soname` opened and its function table filled by
    /// `resolveAll(Resolver, table)` (one call for each function), kept with
    /// the library for the process's life. Null, with one error line
    /// ("<what> cannot be loaded" or "<what> lacks a function this game
    /// needs", then `consequence`), when the library or a function is missing.
    template <typename Table, typename ResolveAll>
    static const Table* LoadTable(const char* soname, const char* what, const char* consequence,
                                  ResolveAll resolveAll) {
        void* library = Open(soname);
        if (!library) {
            SayMissing(what, "cannot be loaded", consequence);
            return nullptr;
        }
        auto* table = new Table{};
        if (!resolveAll(Resolver{library}, *table)) {
            delete table;
            SayMissing(what, "lacks a function this game needs", consequence);
            return nullptr;
        }
        return table;
    }

private:
    /// One error line: what is missing, why (LastError), what follows.
    static void SayMissing(const char* what, const char* problem, const char* consequence);
};

}  // namespace lg
