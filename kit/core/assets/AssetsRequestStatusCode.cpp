/*
 * Gives the text for an assets status code and turns a file downloader's status into an assets
 * code. The loader and the service pass a failed downloader's status through that conversion
 * before storing it in a request.
 */
#include "kit/core/assets/AssetsRequestStatusCode.h"

namespace Tavelund::Assets {

std::optional<std::string_view> AssetsRequestStatusCode::GetMessage(int code)
{
    switch (code) {
    case Success:
        return "Loading the resource has loaded successfully.";
    case UnknownError:
        return "Unknown assets request error.";
    case ResourceSaveFailed:
        return "Unknown error while saving the resource on disk.";
    case NoSpaceOnDisk:
        return "Not enough space on disk to save the resource.";
    case ResourceLoadFailed:
        return "Unknown error while loading the resource to memory.";
    case BadWebRequest:
        return "Invalid web request. Check settings of the resource variant in the config.";
    case WebRequestCanceled:
        return "Web request has been cancelled.";
    case AlreadyDownloading:
        return "Already downloading the assets resource by another request.";
    case ClientClosedRequest:
        return "Client closed the request.";
    case ServerError:
        return "Unknown server error.";
    default:
        // Codes outside the list have no text, so callers must handle the empty result; 404 ends
        // here, for example.
        return std::nullopt;
    }
}

int AssetsRequestStatusCode::AnalyzeFileDownloaderStatusCode(int code)
{
    switch (code) {
    case 0:
        return Success;
    // Two downloader codes share one result: 100 and 102 both become ResourceSaveFailed, while 101
    // stays apart as NoSpaceOnDisk.
    case 100:
    case 102:
        return ResourceSaveFailed;
    case 101:
        return NoSpaceOnDisk;
    case 400:
        return BadWebRequest;
    case 401:
        return WebRequestCanceled;
    case 500:
        return ServerError;
    default:
        // The original number is lost here: 404 comes out as 1.
        return UnknownError;
    }
}

} // namespace Tavelund::Assets
