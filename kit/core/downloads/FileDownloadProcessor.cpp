#include "kit/core/downloads/FileDownloadProcessor.h"

#include "kit/core/downloads/FileDownloadRequest.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace Tavelund::Web {

// The transfer runs on the shared HTTP client's bounded pool; its inactivity limit is the
// request's time-out, so no thread of its own watches it.
void FileDownloadProcessor::Queue(const std::shared_ptr<FileDownloadRequest>& request)
{
    if (!request) throw std::invalid_argument("Given data has to be object type of FileDownloadRequest.");
    request->WebClient().DownloadFileAsync(
        request->fileUrl, request->temporaryPath, [request](int percentage) { request->ReportProgress(percentage); },
        [request](const net::HttpResponse& answer) { request->OnTransferCompleted(answer); });
}

} // namespace Tavelund::Web
