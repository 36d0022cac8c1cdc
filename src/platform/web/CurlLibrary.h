// libcurl, opened on the first request that goes to the network: most runs never make one, and
// curl with its TLS, HTTP/2, Kerberos and LDAP libraries costs megabytes of pages once loaded.
#pragma once

#include <curl/curl.h>

namespace engine {

class CurlLibrary {
public:
    // The library's calls, or null (with one log line) when it cannot be opened or lacks a call.
    static const CurlLibrary* Get();

    CURLcode (*global_init)(long flags) = nullptr;
    void (*global_cleanup)() = nullptr;
    CURLM* (*multi_init)() = nullptr;
    CURLMcode (*multi_cleanup)(CURLM*) = nullptr;
    CURLMcode (*multi_add_handle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multi_perform)(CURLM*, int* running) = nullptr;
    CURLMsg* (*multi_info_read)(CURLM*, int* left) = nullptr;
    CURL* (*easy_init)() = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easy_strerror)(CURLcode) = nullptr;
    curl_slist* (*slist_append)(curl_slist*, const char*) = nullptr;
    void (*slist_free_all)(curl_slist*) = nullptr;

private:
    CurlLibrary() = default;
};

}  // namespace engine
