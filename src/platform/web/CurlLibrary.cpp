// CurlLibrary: dlopen of libcurl's stable soname and its calls looked up by name.
#include "platform/web/CurlLibrary.h"

#include <dlfcn.h>

#include <string>

#include "platform/app/Log.h"

namespace engine {

namespace {

// The soname libcurl has kept since 7.16; the headers we build with describe the same calls.
constexpr const char* kSoname = "libcurl.so.4";

template <typename Fn>
bool Find(void* handle, const char* name, Fn& fn) {
    fn = reinterpret_cast<Fn>(dlsym(handle, name));
    if (!fn) Log::Error(std::string("HTTP client: ") + kSoname + " has no " + name);
    return fn != nullptr;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    static const CurlLibrary* const kLibrary = []() -> const CurlLibrary* {
        void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            Log::Error(std::string("HTTP client: cannot open ") + kSoname + " (" +
                       (why ? why : "no reason given") + "); every request fails");
            return nullptr;
        }
        static CurlLibrary lib;
        const bool all = Find(handle, "curl_global_init", lib.global_init) &&
                         Find(handle, "curl_global_cleanup", lib.global_cleanup) &&
                         Find(handle, "curl_multi_init", lib.multi_init) &&
                         Find(handle, "curl_multi_cleanup", lib.multi_cleanup) &&
                         Find(handle, "curl_multi_add_handle", lib.multi_add_handle) &&
                         Find(handle, "curl_multi_remove_handle", lib.multi_remove_handle) &&
                         Find(handle, "curl_multi_perform", lib.multi_perform) &&
                         Find(handle, "curl_multi_info_read", lib.multi_info_read) &&
                         Find(handle, "curl_easy_init", lib.easy_init) &&
                         Find(handle, "curl_easy_cleanup", lib.easy_cleanup) &&
                         Find(handle, "curl_easy_setopt", lib.easy_setopt) &&
                         Find(handle, "curl_easy_getinfo", lib.easy_getinfo) &&
                         Find(handle, "curl_easy_strerror", lib.easy_strerror) &&
                         Find(handle, "curl_slist_append", lib.slist_append) &&
                         Find(handle, "curl_slist_free_all", lib.slist_free_all);
        // The handle stays open for the process: transfers and their handles live until exit.
        return all ? &lib : nullptr;
    }();
    return kLibrary;
}

}  // namespace engine
