/*
 * Fills a table of libcurl functions from the shared library and starts libcurl before handing the
 * table out. Load does the work once, behind the static in Curl.
 */
#include "Engine/Net/CurlLibrary.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SharedLibrary.h"

namespace lg {
namespace {

const CurlLibrary* Load() {
    // Kept out of the table because only Load needs it. It stays null until it is resolved, so the
    // table must be checked before it is called.
    CURLcode (*globalInit)(long) = nullptr;
    const CurlLibrary* table = SharedLibrary::LoadTable<CurlLibrary>(
        "libcurl.so.4", "HTTP: libcurl", "requests will fail", [&globalInit](auto Resolve, CurlLibrary& api) {
            // The chain stops at the first symbol that does not resolve, so a partly filled table
            // is reported as a failure.
            return Resolve("curl_global_init", globalInit) &&
                   Resolve("curl_easy_init", api.easy_init) &&
                   Resolve("curl_easy_cleanup", api.easy_cleanup) &&
                   Resolve("curl_easy_setopt", api.easy_setopt) &&
                   Resolve("curl_easy_getinfo", api.easy_getinfo) &&
                   Resolve("curl_easy_perform", api.easy_perform) &&
                   Resolve("curl_easy_strerror", api.easy_strerror) &&
                   Resolve("curl_slist_append", api.slist_append) &&
                   Resolve("curl_slist_free_all", api.slist_free_all) &&
                   Resolve("curl_multi_init", api.multi_init) &&
                   Resolve("curl_multi_cleanup", api.multi_cleanup) &&
                   Resolve("curl_multi_add_handle", api.multi_add_handle) &&
                   Resolve("curl_multi_remove_handle", api.multi_remove_handle) &&
                   Resolve("curl_multi_perform", api.multi_perform) &&
                   Resolve("curl_multi_info_read", api.multi_info_read) &&
                   Resolve("curl_multi_poll", api.multi_poll);
        });
    if (!table) return nullptr;
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        Log::Error("HTTP: libcurl could not start; requests will fail");
        return nullptr;
    }
    return table;
}

}  // namespace

// A failure is kept as well: once Load has returned null, later calls return null without another
// try.
const CurlLibrary* Curl() {
    // Loaded by the first caller, whatever its thread; the others wait for it.
    static const CurlLibrary* const api = Load();
    return api;
}

}  // namespace lg
