/*
 * Downloads one file into a temporary path and moves it to its destination only once the transfer
 * has succeeded. StartDownload checks the destination and queues the transfer; the HTTP client
 * then calls back into ReportProgress and OnTransferCompleted. Whatever the outcome, an atomic
 * flag lets just one ending through, and its result is written and its events raised inside a
 * single dispatched action. That action runs on the main thread or directly on the calling thread,
 * depending on the request's setting. Queued actions hold a shared pointer, so a request has to be
 * owned by one, as the Create functions arrange.
 */
#include "kit/core/downloads/FileDownloadRequest.h"

#include "kit/core/downloads/FileDownloadProcessor.h"
#include "kit/core/downloads/FileUtility.h"
#include "kit/core/logging/Log.h"
#include "kit/core/threads/ThreadUtility.h"

#include <algorithm>
#include <filesystem>

namespace Tavelund::Web {

namespace fs = std::filesystem;
using Logging::Log;
using Utility::FileUtility;

bool FileDownloadRequest::DispatchEventsToMainThreadByDefault = false;

namespace {

constexpr const char* DiskFullLog = "Can't start download, because disk is full";
constexpr const char* DiskFullMessage = "There is no space on the disk to download the file";

// The last segment of the address's path, without query or fragment.
std::string FileNameOfUrl(const std::string& url)
{
    std::string path = url.substr(0, url.find_first_of("?#"));
    // Drops scheme and host, so a host is never taken for a file name. A path of /a/b.zip gives
    // "b.zip"; an address with a host but no path gives an empty name, because min turns npos into
    // the string's length.
    if (const size_t scheme = path.find("://"); scheme != std::string::npos)
        path = path.substr(std::min(path.size(), path.find('/', scheme + 3)));
    return path.substr(path.find_last_of('/') + 1);
}

bool IsDiskFullAt(const std::string& fullPath)
{
    std::error_code error;
    const auto space = fs::space(fs::path(fullPath).parent_path(), error);
    // A failed query counts as not full, so the caller reports a general file error instead.
    return !error && space.available == 0;
}

} // namespace

FileDownloadRequest::FileDownloadRequest(std::string url, std::string destination, int timeout)
    : fileUrl(std::move(url)), destinationPath(std::move(destination))
{
    webClient->SetTimeout(timeout);
}

std::shared_ptr<FileDownloadRequest> FileDownloadRequest::Create(
    std::string url, std::string destinationPath, int timeout)
{
    return std::shared_ptr<FileDownloadRequest>(
        new FileDownloadRequest(std::move(url), std::move(destinationPath), timeout));
}

std::shared_ptr<FileDownloadRequest> FileDownloadRequest::Create(
    std::string url, const std::string& relativePath, Utility::TargetDirectory target, int timeout)
{
    if (auto contained = FileUtility::GetContainedPathToFile(relativePath, target))
        return Create(std::move(url), *contained, timeout);
    // A refused name still yields a request, with an empty destination and the reason stored. The
    // caller learns of it from StartDownload through the usual failure events, not from a null
    // pointer or an exception.
    auto refused = Create(std::move(url), std::string(), timeout);
    refused->pathError_ = "The file name '" + relativePath +
        "' is not a relative name inside its target folder. The download was not started.";
    return refused;
}

std::shared_ptr<FileDownloadRequest> FileDownloadRequest::Create(
    std::string url, Utility::TargetDirectory target, int timeout)
{
    // Has to be read before the address is moved away in the next statement.
    const std::string name = FileNameOfUrl(url);
    return Create(std::move(url), name, target, timeout);
}

void FileDownloadRequest::StartDownload()
{
    // Checked before anything touches the disk, since a refused request has no usable destination.
    if (!pathError_.empty()) {
        Log::Error(pathError_);
        FailRequest(pathError_, FileDownloaderStatusCode::FileSaveFailed);
        return;
    }
    std::error_code error;
    // If the existence check itself fails, exists returns false and the download goes on; later
    // steps then report the trouble.
    if (!OverwriteIfExists && fs::exists(destinationPath, error)) {
        FailRequest("Destination target file (" + destinationPath +
                ") exists. Set OverwriteIfExists to true, if you want to enable file overwrites.",
            FileDownloaderStatusCode::FileAlreadyExist);
        return;
    }
    if (!FileUtility::EnsureParentDirectory(destinationPath)) {
        if (IsDiskFullAt(destinationPath)) {
            Log::Error(DiskFullLog);
            FailRequest(DiskFullMessage, FileDownloaderStatusCode::NoSpaceOnDisk);
        } else {
            FailRequest(
                "Unhandled IO exception during file download.\nCannot create the directory of " + destinationPath + " ",
                FileDownloaderStatusCode::FileSaveFailed);
        }
        return;
    }
    FileUtility::RemoveStaleTemporarySiblings(destinationPath);
    // Must be set before queueing, because the processor passes this path to the client as the
    // file to write.
    temporaryPath = FileUtility::TemporarySiblingPath(destinationPath);
    FileDownloadProcessor::Queue(shared_from_this());
}

void FileDownloadRequest::FailRequest(std::string message, FileDownloaderStatusCode code)
{
    // A failure that arrives after another ending is dropped without an event.
    if (TryEnd()) DispatchFailure(std::move(message), code);
}

void FileDownloadRequest::DispatchFailure(std::string message, FileDownloaderStatusCode code)
{
    // The code derived from an HTTP status may be Success although the transfer broke, so 1 is
    // stored in that case to keep a failure from reading as a success.
    const int status = code == FileDownloaderStatusCode::Success ? 1 : static_cast<int>(code);
    Dispatch([self = shared_from_this(), message = std::move(message), status] {
        // The results are written before the events are raised, so handlers can read them. Failed
        // comes before Executed, which is raised on success as well.
        self->Error = message;
        self->StatusCode = status;
        self->Completed = true;
        self->Failed.Raise();
        self->Executed.Raise();
    });
}

bool FileDownloadRequest::TryEnd()
{
    // exchange returns the previous value: the first caller sees false and gets true, and later
    // callers get false, even from other threads.
    return !ended.exchange(true);
}

void FileDownloadRequest::Dispatch(std::function<void()> action)
{
    if (DispatchEventsInMainThread)
        Utility::ThreadUtility::ExecuteOnMainThread(std::move(action));
    else
        action();
}

void FileDownloadRequest::ReportProgress(int percentage)
{
    // Out-of-range reports are pulled in, so 140 becomes 100. A repeat of the last value is then
    // ignored: 42, 42, 43 raises nothing for the second 42.
    percentage = std::clamp(percentage, 0, 100);
    if (lastPercentage.exchange(percentage) == percentage) return;
    Dispatch([self = shared_from_this(), percentage] {
        // Checked when the action runs, not when it is queued, so progress that was waiting cannot
        // follow the final events.
        if (self->Completed) return;
        self->DownloadProgress = static_cast<float>(percentage) / 100.0f;
        self->DownloadProgressChanged.Raise();
        self->DownloadProgressChangedTo.Raise(self->DownloadProgress);
    });
}

void FileDownloadRequest::OnTransferCompleted(const net::HttpResponse& answer)
{
    // Removes the partial file before any failure is announced, so handlers do not find it; an
    // error in the removal is ignored.
    if (!answer.IsSuccess()) {
        std::error_code ignored;
        fs::remove(temporaryPath, ignored);
    }
    using net::TransportError;
    switch (answer.error) {
    // The transport worked, but the server may still have refused: a 404 ends here as a failure
    // with "(404)" in its message.
    case TransportError::None:
        if (answer.IsSuccess()) return Succeed();
        return FailRequest("The remote server returned an error: (" + std::to_string(answer.status) + ").",
            AnalyzeHttpStatusCode(webClient->StatusCode()));
    case TransportError::Cancelled:
        return FailRequest("Request has been cancelled.", FileDownloaderStatusCode::WebRequestCanceled);
    case TransportError::Timeout:
    case TransportError::Inactivity:
        return FailRequest("Request timed out.", FileDownloaderStatusCode::Timeout);
    case TransportError::WriteFailed:
        // A failed write is reported as a full disk only when no space at all is left; otherwise
        // the client's own message is passed on.
        if (IsDiskFullAt(destinationPath)) {
            Log::Error(DiskFullLog);
            return FailRequest(DiskFullMessage, FileDownloaderStatusCode::NoSpaceOnDisk);
        }
        return FailRequest("Unhandled IO exception during file download.\n" + answer.errorMessage + " ",
            FileDownloaderStatusCode::FileSaveFailed);
    default:
        return FailRequest(answer.errorMessage, AnalyzeHttpStatusCode(webClient->StatusCode()));
    }
}

void FileDownloadRequest::Succeed()
{
    // The ending is claimed before the destination is touched, so a request that has already
    // failed does not replace an existing file. The finished temporary file is then discarded.
    if (!TryEnd()) {
        std::error_code ignored;
        fs::remove(temporaryPath, ignored);
        return;
    }
    if (!FileUtility::ReplaceFile(temporaryPath, destinationPath)) {
        std::error_code ignored;
        fs::remove(temporaryPath, ignored);
        // Goes straight to DispatchFailure: the ending is already claimed, so FailRequest would
        // drop this error and no event would be raised.
        return DispatchFailure(
            "Unhandled IO exception during file download.\nCannot move the file into " + destinationPath + " ",
            FileDownloaderStatusCode::FileSaveFailed);
    }
    Dispatch([self = shared_from_this()] {
        // Set before the events, so handlers see a completed request and progress actions that run
        // later return early.
        self->Completed = true;
        self->StatusCode = static_cast<int>(FileDownloaderStatusCode::Success);
        self->Succeded.Raise();
        self->Executed.Raise();
    });
}

} // namespace Tavelund::Web
