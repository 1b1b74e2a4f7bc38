/*
 * Opens libcurl at run time and fills a table of function pointers from it. The constructor runs
 * in three steps: open the file, resolve the names, initialise curl. A failure in one of them
 * leaves its reason in error_, which is what makes Loaded() false.
 */
#include "platform/net/CurlLibrary.h"

#include "base/SharedLibrary.h"

#include <type_traits>

namespace net {

const CurlLibrary& CurlLibrary::Shared()
{
    // A function-local static is built once, and other threads arriving meanwhile wait for it.
    static const CurlLibrary library("libcurl.so.4");
    return library;
}

CurlLibrary::CurlLibrary(const char* file)
{
    // Bound at once, so that a broken install fails here rather than in the middle of a transfer.
    const base::SharedLibrary library(file);
    if (!library.Opened()) {
        error_ = "Cannot load the HTTP library: " + library.Error();
        return;
    }
    std::string missing;
    auto resolve = [&](auto& function, const char* name) {
        // The pointer type comes from the member itself, so the declaration in the class decides
        // the signature.
        function = library.Find<std::remove_reference_t<decltype(function)>>(name);
        // The first missing name is kept for the message; later ones do not replace it.
        if (!function && missing.empty()) missing = name;
    };
    resolve(globalInit, "curl_global_init");
    resolve(easyInit, "curl_easy_init");
    resolve(easyCleanup, "curl_easy_cleanup");
    resolve(easyReset, "curl_easy_reset");
    resolve(easySetopt, "curl_easy_setopt");
    resolve(easyGetinfo, "curl_easy_getinfo");
    resolve(easyStrerror, "curl_easy_strerror");
    resolve(multiInit, "curl_multi_init");
    resolve(multiCleanup, "curl_multi_cleanup");
    resolve(multiAddHandle, "curl_multi_add_handle");
    resolve(multiRemoveHandle, "curl_multi_remove_handle");
    resolve(multiPerform, "curl_multi_perform");
    resolve(multiInfoRead, "curl_multi_info_read");
    resolve(multiPoll, "curl_multi_poll");
    resolve(slistAppend, "curl_slist_append");
    resolve(slistFreeAll, "curl_slist_free_all");
    resolve(url, "curl_url");
    resolve(urlCleanup, "curl_url_cleanup");
    resolve(urlSet, "curl_url_set");
    resolve(urlGet, "curl_url_get");
    resolve(free, "curl_free");
    // Initialisation is reached only with every name resolved, since globalInit itself might be
    // null.
    if (!missing.empty())
        error_ = std::string("The HTTP library ") + file + " lacks " + missing;
    else if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        error_ = std::string("Cannot initialise the HTTP library ") + file;
}

} // namespace net
