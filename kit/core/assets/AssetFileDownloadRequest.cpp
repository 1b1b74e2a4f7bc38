/*
 * Downloads one file into the cache and gives it a lasting name. The file arrives under the plain
 * save path; on success the content type decides the extension, the sidecar is written, an
 * outdated copy is removed and the file is moved to its final name. Either outcome releases the
 * handlers, sets the final state through Finalize and only then calls the caller's callback. A
 * request is good for one download.
 */
#include "kit/core/assets/AssetFileDownloadRequest.h"

#include "kit/core/assets/AssetsRequestStatusCode.h"
#include "kit/core/assets/Cache.h"
#include "kit/core/downloads/FileUtility.h"
#include "kit/core/logging/Log.h"

#include "base/Delegate.h"

namespace Tavelund::Assets {

using Logging::Log;
using Utility::FileUtility;

std::shared_ptr<AssetFileDownloadRequest> AssetFileDownloadRequest::Create(
    const std::string& url, const std::string& relativeSavePath, uint32_t version, int timeout)
{
    // The constructor is private, which rules out make_shared. A shared_ptr must own the object,
    // since StartDownload relies on shared_from_this.
    return std::shared_ptr<AssetFileDownloadRequest>(
        new AssetFileDownloadRequest(url, relativeSavePath, version, timeout));
}

AssetFileDownloadRequest::AssetFileDownloadRequest(
    const std::string& url, const std::string& relativeSavePath, uint32_t version, int timeout)
    : fileDownloadRequest(
          Web::FileDownloadRequest::Create(url, relativeSavePath, Cache::CacheTargetDirectory, timeout)),
      relativeSavePath(relativeSavePath),
      version(version)
{
    // The result handlers touch this request's plain, unlocked fields, so they are asked for on
    // the main thread. Overwriting is needed to refresh a file that is cached already.
    fileDownloadRequest->DispatchEventsInMainThread = true;
    fileDownloadRequest->OverwriteIfExists = true;
}

std::string AssetFileDownloadRequest::DestinationPath() const
{
    // The path changes on success, when the extension is appended: "img/a" becomes "img/a.png".
    return Cache::FullPath(relativeSavePath);
}

std::string AssetFileDownloadRequest::ExtensionForContentType(const std::optional<std::string>& contentType)
{
    if (!contentType) return "";
    if (*contentType == "video/mp4") return ".mp4";
    if (*contentType == "text/html") return ".html";
    if (*contentType == "image/png") return ".png";
    if (*contentType == "image/gif") return ".gif";
    if (*contentType == "image/jpg" || *contentType == "image/jpeg") return ".jpg";
    // Unlisted types get no extension, and so does a listed type with parameters, such as
    // "text/html; charset=utf-8".
    return "";
}

void AssetFileDownloadRequest::StartDownload(
    ProgressCallback progress, FileRequestCallback succeeded, FileRequestCallback failed)
{
    // Checked before downloadStarted, which stays true after the end, so a finished request gets
    // the fitting message. In both cases the new callbacks are dropped without being called.
    if (isDone) {
        Log::Error("The download process has already been finalized.");
        return;
    }
    if (downloadStarted) {
        Log::Error("The download process has already been started");
        return;
    }
    downloadStarted = true;
    if (progress)
        fileDownloadRequest->DownloadProgressChangedTo += base::Delegate<void(float)>::From(std::move(progress));
    successCallback = std::move(succeeded);
    failureCallback = std::move(failed);
    // The file download keeps this request alive until it has reported.
    auto self = shared_from_this();
    fileDownloadRequest->Succeded += base::Delegate<void()>::From([self] { self->OnDownloadSucceeded(); });
    fileDownloadRequest->Failed += base::Delegate<void()>::From([self] { self->OnDownloadFailed(); });
    // Comes after the handlers are attached, so that no report can be missed.
    fileDownloadRequest->StartDownload();
}

void AssetFileDownloadRequest::Finalize(bool success)
{
    isDone = true;
    isSuccessful = success;
    // Replaces a code set earlier through SetStatusCode.
    statusCode = AssetsRequestStatusCode::AnalyzeFileDownloaderStatusCode(fileDownloadRequest->StatusCode);
}

void AssetFileDownloadRequest::OnDownloadSucceeded()
{
    const auto contentType = fileDownloadRequest->WebClient().GetResponseHeader("Content-Type");
    const std::string extension = ExtensionForContentType(contentType);
    // Has to be read before CreateFileMeta writes the new sidecar under the same path, or the old
    // extension would be lost.
    const auto previous = Cache::LoadFileMeta(relativeSavePath);
    const bool metaCreated = Cache::CreateFileMeta(relativeSavePath, version, contentType, extension);
    // If the sidecar was not written, the older copy is not deleted and the file is not moved.
    const bool stored = metaCreated && StoreWithExtension(previous ? previous->fileExtension : "", extension);
    // Clearing the handlers drops the references they hold to this request; self keeps it alive
    // until the method returns.
    auto self = shared_from_this();
    ReleaseFileDownload();
    // The callbacks are moved out so that the members are empty before either is called, and their
    // captures are freed when this method ends.
    auto succeeded = std::exchange(successCallback, {});
    auto failed = std::exchange(failureCallback, {});
    if (!stored) {
        Log::ErrorFormat("Could not create meta file for asset '{0}' in version '{1}'. The file might be corrupted.",
            relativeSavePath, version);
        Finalize(false);
        if (failed) failed(self);
        return;
    }
    // Not earlier: the sidecar and the move above both work from the path without extension.
    relativeSavePath += extension;
    downloadedFileLocation = relativeSavePath;
    Finalize(true);
    if (succeeded) succeeded(self);
}

// The sidecar already describes the new file: a copy stored by an earlier download under
// another extension goes, one under the same name is replaced.
bool AssetFileDownloadRequest::StoreWithExtension(const std::string& previousExtension, const std::string& extension)
{
    // If the old copy was a.jpg and the new type is .png, a.jpg is deleted and then a becomes
    // a.png. An empty old extension is skipped because that name now belongs to the fresh download
    // itself.
    if (!previousExtension.empty() && previousExtension != extension)
        FileUtility::DeleteFile(relativeSavePath + previousExtension, Cache::CacheTargetDirectory);
    // Without an extension the file already has its final name.
    if (extension.empty()) return true;
    return FileUtility::ReplaceFile(Cache::FullPath(relativeSavePath), Cache::FullPath(relativeSavePath + extension));
}

// The handlers and callbacks may hold this request; dropping them once it has ended frees it.
void AssetFileDownloadRequest::ReleaseFileDownload()
{
    fileDownloadRequest->Succeded.Clear();
    fileDownloadRequest->Failed.Clear();
    fileDownloadRequest->DownloadProgressChangedTo.Clear();
}

// The download went to a temporary name, so nothing partial is left; a copy stored earlier
// and its sidecar are kept.
void AssetFileDownloadRequest::OnDownloadFailed()
{
    // Needed for the same reason as on success: the handlers released next may hold the last
    // references.
    auto self = shared_from_this();
    ReleaseFileDownload();
    successCallback = {};
    // The state is final before the callback runs, so the callback can read IsDone and StatusCode.
    Finalize(false);
    if (auto failed = std::exchange(failureCallback, {})) failed(self);
}

} // namespace Tavelund::Assets
