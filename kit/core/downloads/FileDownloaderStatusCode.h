#pragma once

#include <optional>
#include <string_view>

namespace Tavelund::Web {

enum class FileDownloaderStatusCode : int {
    Success = 0,
    UnknownError = 1,
    Timeout = 2,
    FileSaveFailed = 100,
    NoSpaceOnDisk = 101,
    FileAlreadyExist = 102,
    BadWebRequest = 400,
    WebRequestCanceled = 401,
    ServerError = 500,
};

// The message of a known code; none for any other value.
std::optional<std::string_view> GetMessage(int code);
FileDownloaderStatusCode AnalyzeHttpStatusCode(int httpStatus);

} // namespace Tavelund::Web
