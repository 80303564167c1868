#pragma once

#include <curl/curl.h>

#include <string>

namespace platform {

// libcurl, opened the first time a program makes an HTTP request rather than at start-up: a
// program that never asks (the dedicated race server) does not map it and the TLS stack it
// brings. The entry points are the library's own; `error` says why it could not be opened.
struct CurlLibrary {
    CURLcode (*global_init)(long flags) = nullptr;
    CURL* (*easy_init)() = nullptr;
    void (*easy_cleanup)(CURL* handle) = nullptr;
    CURLcode (*easy_setopt)(CURL* handle, CURLoption option, ...) = nullptr;
    CURLcode (*easy_perform)(CURL* handle) = nullptr;
    CURLcode (*easy_getinfo)(CURL* handle, CURLINFO info, ...) = nullptr;
    const char* (*easy_strerror)(CURLcode code) = nullptr;
    std::string error{};

    bool loaded() const { return error.empty(); }

    // Opened and initialised once per process, from any thread.
    static const CurlLibrary& Get();
};

}  // namespace platform
