// CurlLibrary: dlopen of libcurl's stable soname and its calls looked up by name.
#include "platform/web/CurlLibrary.h"

#include "platform/app/SharedLibrary.h"

namespace engine {

namespace {

// The soname libcurl has kept since 7.16; the headers we build with describe the same calls.
constexpr const char* kSoname = "libcurl.so.4";

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    static const CurlLibrary* const kLibrary = []() -> const CurlLibrary* {
        const SharedLibrary so =
            SharedLibrary::Open(kSoname, "HTTP client", "; every request fails");
        if (!so) return nullptr;
        static CurlLibrary lib;
        const bool all = so.Find("curl_global_init", lib.global_init) &&
                         so.Find("curl_global_cleanup", lib.global_cleanup) &&
                         so.Find("curl_multi_init", lib.multi_init) &&
                         so.Find("curl_multi_cleanup", lib.multi_cleanup) &&
                         so.Find("curl_multi_add_handle", lib.multi_add_handle) &&
                         so.Find("curl_multi_remove_handle", lib.multi_remove_handle) &&
                         so.Find("curl_multi_perform", lib.multi_perform) &&
                         so.Find("curl_multi_info_read", lib.multi_info_read) &&
                         so.Find("curl_easy_init", lib.easy_init) &&
                         so.Find("curl_easy_cleanup", lib.easy_cleanup) &&
                         so.Find("curl_easy_setopt", lib.easy_setopt) &&
                         so.Find("curl_easy_getinfo", lib.easy_getinfo) &&
                         so.Find("curl_easy_strerror", lib.easy_strerror) &&
                         so.Find("curl_slist_append", lib.slist_append) &&
                         so.Find("curl_slist_free_all", lib.slist_free_all);
        // The handle stays open for the process: transfers and their handles live until exit.
        return all ? &lib : nullptr;
    }();
    return kLibrary;
}

}  // namespace engine
