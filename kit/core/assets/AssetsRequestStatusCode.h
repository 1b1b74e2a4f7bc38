/*
 * Defines the status codes of asset requests, with one function for their text and one that
 * derives them from a downloader's status.
 */
#pragma once

#include <optional>
#include <string_view>

namespace Tavelund::Assets {

struct AssetsRequestStatusCode {
    static constexpr int Success = 0;
    static constexpr int UnknownError = 1;
    static constexpr int ResourceSaveFailed = 100;
    static constexpr int NoSpaceOnDisk = 101;
    static constexpr int ResourceLoadFailed = 200;
    static constexpr int BadWebRequest = 400;
    static constexpr int WebRequestCanceled = 401;
    static constexpr int AlreadyDownloading = 402;
    static constexpr int ClientClosedRequest = 499;
    static constexpr int ServerError = 500;

    // The views point to string literals and stay valid for the whole run; an unlisted code gives
    // none.
    static std::optional<std::string_view> GetMessage(int code);
    // The assets code for a file downloader's status.
    static int AnalyzeFileDownloaderStatusCode(int code);
};

} // namespace Tavelund::Assets
