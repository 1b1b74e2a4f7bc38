#include "kit/core/downloads/FileDownloadProcessor.h"

#include "kit/core/downloads/FileDownloadRequest.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace Tavelund::Web {

void FileDownloadProcessor::Queue(const std::shared_ptr<FileDownloadRequest>& request)
{
    std::thread([request] { FileDownloadThreadProcessor(request); }).detach();
}

void FileDownloadProcessor::FileDownloadThreadProcessor(const std::shared_ptr<FileDownloadRequest>& request)
{
    if (!request)
        throw std::invalid_argument("Given data has to be object type of FileDownloadRequest.");
    CoreWebClient& client = request->WebClient();
    const int limit = client.Timeout() / WatchIntervalMs;
    request->idleTicks = 0;
    client.DownloadFileAsync(request->fileUrl, request->temporaryPath,
        [request](int percentage) { request->ReportProgress(percentage); },
        [request](const net::HttpResponse& answer) { request->OnTransferCompleted(answer); });

    std::unique_lock lock(request->watchMutex);
    while (client.IsBusy() && request->idleTicks <= limit) {
        request->transferEnded.wait_for(
            lock, std::chrono::milliseconds(WatchIntervalMs), [&client] { return !client.IsBusy(); });
        ++request->idleTicks;
    }
    lock.unlock();
    if (client.IsBusy()) {
        request->FailRequest("Request timed out.", FileDownloaderStatusCode::Timeout);
        client.CancelAsync();
    }
}

} // namespace Tavelund::Web
