/*
 * Wraps the system's dynamic loader: failures come back as null, and the reason is read afterwards
 * through LastError.
 */
#include "Engine/Core/SharedLibrary.h"

#include <dlfcn.h>

#include "Engine/Core/Log.h"

namespace lg {

void* SharedLibrary::Open(const char* file) { return dlopen(file, RTLD_NOW | RTLD_LOCAL); }

void* SharedLibrary::Symbol(void* library, const char* name) { return dlsym(library, name); }

std::string SharedLibrary::LastError() {
    // dlerror clears the message as it returns it, so a second call gives "unknown error".
    const char* error = dlerror();
    return error ? error : "unknown error";
}

void SharedLibrary::SayMissing(const char* what, const char* problem, const char* consequence) {
    Log::Error("{} {} ({}); {}", what, problem, LastError(), consequence);
}

}  // namespace lg
