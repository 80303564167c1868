/*
 * Opens libcurl with dlopen and fills a table of function pointers for callers to use. Get()
 * builds the table in a function-local static, so the first outcome, good or bad, is kept and
 * opening is not tried again. Failures are not thrown: they leave text in `error`, and loaded()
 * tests only that this text is empty, so check it before calling through a pointer.
 */
#include "platform/http/curl_library.h"

#include <dlfcn.h>

namespace platform {

namespace {

// The library's run-time name (its ABI has kept this name since 2006).
constexpr const char* kCurlLibraryName = "libcurl.so.4";

template <typename Function>
bool Resolve(void* const library, const char* const name, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    // Only the first missing symbol is reported, as later ones find `error` already filled.
    if (!function && error.empty()) error = std::string("libcurl has no ") + name;
    return function != nullptr;
}

CurlLibrary Open() {
    CurlLibrary curl;
    // Kept open for the process's lifetime: requests may run on any thread until exit.
    void* const library = ::dlopen(kCurlLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* const reason = ::dlerror();
        curl.error = std::string("Cannot open ") + kCurlLibraryName + ": " + (reason ? reason : "unknown error");
        return curl;
    }
    Resolve(library, "curl_global_init", curl.global_init, curl.error);
    Resolve(library, "curl_easy_init", curl.easy_init, curl.error);
    Resolve(library, "curl_easy_cleanup", curl.easy_cleanup, curl.error);
    Resolve(library, "curl_easy_setopt", curl.easy_setopt, curl.error);
    Resolve(library, "curl_easy_perform", curl.easy_perform, curl.error);
    Resolve(library, "curl_easy_getinfo", curl.easy_getinfo, curl.error);
    Resolve(library, "curl_easy_strerror", curl.easy_strerror, curl.error);
    // Runs only when every symbol was found; otherwise global_init itself could be null.
    if (curl.loaded() && curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) curl.error = "curl_global_init failed";
    return curl;
}

}  // namespace

const CurlLibrary& CurlLibrary::Get() {
    static const CurlLibrary library = Open();
    return library;
}

}  // namespace platform
