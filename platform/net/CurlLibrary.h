#pragma once

#include <curl/curl.h>

#include <string>

namespace net {

// libcurl, opened at run time by its first user instead of linked: it and the thirty-odd
// libraries it needs would otherwise be loaded and relocated at the start of every program,
// most of which never make a transfer. Each function is named after its libcurl function
// without the "curl_" prefix; none may be called unless Loaded().
class CurlLibrary {
public:
    // The process's copy of "libcurl.so.4", opened and initialised by the first caller from
    // any thread and never closed: curl's global state lives as long as the process.
    static const CurlLibrary& Shared();

    explicit CurlLibrary(const char* file);
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;

    bool Loaded() const { return error_.empty(); }
    // Why the library is unusable, for the responses of the transfers it fails.
    const std::string& Error() const { return error_; }

    decltype(&::curl_global_init) globalInit = nullptr;
    decltype(&::curl_easy_init) easyInit = nullptr;
    decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&::curl_easy_reset) easyReset = nullptr;
    decltype(&::curl_easy_setopt) easySetopt = nullptr;
    decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&::curl_easy_strerror) easyStrerror = nullptr;
    decltype(&::curl_multi_init) multiInit = nullptr;
    decltype(&::curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&::curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&::curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&::curl_multi_perform) multiPerform = nullptr;
    decltype(&::curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&::curl_multi_poll) multiPoll = nullptr;
    decltype(&::curl_slist_append) slistAppend = nullptr;
    decltype(&::curl_slist_free_all) slistFreeAll = nullptr;
    decltype(&::curl_url) url = nullptr;
    decltype(&::curl_url_cleanup) urlCleanup = nullptr;
    decltype(&::curl_url_set) urlSet = nullptr;
    decltype(&::curl_url_get) urlGet = nullptr;
    decltype(&::curl_free) free = nullptr;

private:
    std::string error_;
};

} // namespace net
