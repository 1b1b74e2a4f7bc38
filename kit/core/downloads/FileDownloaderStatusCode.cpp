/*
 * Maps download result codes to user-readable messages and HTTP statuses to those same result
 * codes.
 */
#include "kit/core/downloads/FileDownloaderStatusCode.h"

namespace Tavelund::Web {

// Takes a plain int, so a value with no case passes through the switch and gives none: 404 has no
// message. The numbers are this enum's own, not HTTP statuses: 401 here reads as cancelled.
std::optional<std::string_view> GetMessage(int code)
{
    switch (static_cast<FileDownloaderStatusCode>(code)) {
    case FileDownloaderStatusCode::Success:
        return "File has been successfully downloaded.";
    case FileDownloaderStatusCode::UnknownError:
        return "Unknown file downloading error.";
    case FileDownloaderStatusCode::Timeout:
        return "Request timed out.";
    case FileDownloaderStatusCode::FileSaveFailed:
        return "Unknown error while saving file on disk.";
    case FileDownloaderStatusCode::NoSpaceOnDisk:
        return "Not enough space on disk to save file.";
    case FileDownloaderStatusCode::FileAlreadyExist:
        return "Destination target file exists. Set OverwriteIfExists to true, if you want to enable file overwrites";
    case FileDownloaderStatusCode::BadWebRequest:
        return "Invalid web request.";
    case FileDownloaderStatusCode::WebRequestCanceled:
        return "Web request has been cancelled.";
    case FileDownloaderStatusCode::ServerError:
        return "Unknown server error.";
    }
    return std::nullopt;
}

// Sorts by range alone: 204 gives Success, 503 gives ServerError, and whatever lies outside both
// ranges, such as 302, 404 or 0, gives BadWebRequest.
FileDownloaderStatusCode AnalyzeHttpStatusCode(int httpStatus)
{
    if (httpStatus >= 200 && httpStatus <= 299) return FileDownloaderStatusCode::Success;
    if (httpStatus >= 500 && httpStatus <= 599) return FileDownloaderStatusCode::ServerError;
    return FileDownloaderStatusCode::BadWebRequest;
}

} // namespace Tavelund::Web
