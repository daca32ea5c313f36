#pragma once
// libcurl, loaded when the first request is made rather than when the
// program starts: the library and the two dozen it needs (TLS, Kerberos,
// LDAP, SSH...) are some 4 MB of resident pages and 28 libraries to map,
// and most runs (offline play, tests, tools) never speak HTTP.

#include <curl/curl.h>

namespace lg {

struct CurlLibrary {
    CURL* (*easy_init)();
    void (*easy_cleanup)(CURL*);
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    CURLcode (*easy_perform)(CURL*);
    const char* (*easy_strerror)(CURLcode);
    curl_slist* (*slist_append)(curl_slist*, const char*);
    void (*slist_free_all)(curl_slist*);
    CURLM* (*multi_init)();
    CURLMcode (*multi_cleanup)(CURLM*);
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_poll)(CURLM*, curl_waitfd[], unsigned int, int, int*);
};

/// libcurl, loaded and started on the first call (from any thread); null,
/// with one error line, when it cannot be loaded: requests then fail.
const CurlLibrary* Curl();

}  // namespace lg
