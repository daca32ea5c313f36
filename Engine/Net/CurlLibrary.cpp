#include "Engine/Net/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

#include "Engine/Core/Log.h"

namespace lg {
namespace {

template <typename F>
bool Resolve(void* library, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(library, name));
    return out != nullptr;
}

const CurlLibrary* Load() {
    static CurlLibrary api;
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        Log::Error("HTTP: libcurl cannot be loaded ({}); requests will fail", dlerror());
        return nullptr;
    }
    CURLcode (*globalInit)(long) = nullptr;
    const bool all = Resolve(library, "curl_global_init", globalInit) &&
                     Resolve(library, "curl_easy_init", api.easy_init) &&
                     Resolve(library, "curl_easy_cleanup", api.easy_cleanup) &&
                     Resolve(library, "curl_easy_setopt", api.easy_setopt) &&
                     Resolve(library, "curl_easy_getinfo", api.easy_getinfo) &&
                     Resolve(library, "curl_easy_perform", api.easy_perform) &&
                     Resolve(library, "curl_easy_strerror", api.easy_strerror) &&
                     Resolve(library, "curl_slist_append", api.slist_append) &&
                     Resolve(library, "curl_slist_free_all", api.slist_free_all) &&
                     Resolve(library, "curl_multi_init", api.multi_init) &&
                     Resolve(library, "curl_multi_cleanup", api.multi_cleanup) &&
                     Resolve(library, "curl_multi_add_handle", api.multi_add_handle) &&
                     Resolve(library, "curl_multi_remove_handle", api.multi_remove_handle) &&
                     Resolve(library, "curl_multi_perform", api.multi_perform) &&
                     Resolve(library, "curl_multi_info_read", api.multi_info_read) &&
                     Resolve(library, "curl_multi_poll", api.multi_poll);
    if (!all) {
        Log::Error("HTTP: libcurl lacks a function this game needs ({}); requests will fail", dlerror());
        return nullptr;
    }
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        Log::Error("HTTP: libcurl could not start; requests will fail");
        return nullptr;
    }
    return &api;  // the library stays loaded for the process's life
}

}  // namespace

const CurlLibrary* Curl() {
    static std::once_flag once;
    static const CurlLibrary* api = nullptr;
    std::call_once(once, [] { api = Load(); });
    return api;
}

}  // namespace lg
