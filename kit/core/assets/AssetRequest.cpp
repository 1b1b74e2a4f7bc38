/*
 * Ends an asset request, either with the outcome a loader reports or by cancelling a running
 * download. In both cases the request is left with progress 1, done and Idle, while isSuccessful,
 * error and statusCode tell the outcome.
 */
#include "kit/core/assets/AssetRequest.h"

#include "kit/core/assets/AssetsRequestStatusCode.h"
#include "kit/core/logging/Log.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Assets {

using Logging::Log;

void AssetRequest::Finish(bool success)
{
    isSuccessful = success;
    if (success) {
        Log::Info("Asset request has been completed.");
    } else if (error.empty()) {
        // A failure without an error text gets a generic one, and a status set earlier is replaced
        // by UnknownError.
        error = "Unknown texture request error.";
        statusCode = AssetsRequestStatusCode::UnknownError;
        Log::Error("Asset request finished with an unknown error.");
    } else {
        Log::ErrorFormat("Asset request finished with an error: \"{0}\".", error);
    }
    // An overriding SetProgress runs while IsDone is still false, but isSuccessful and the error
    // are already final.
    SetProgress(1);
    isDone = true;
    state = AssetRequestState::Idle;
}

void AssetRequest::CancelDownload()
{
    if (state != AssetRequestState::Downloading) {
        Log::Warning("Cannot cancel request which is currently not downloading file.");
        return;
    }
    if (FileDownloadRequest) FileDownloadRequest->CancelDownload();
    isSuccessful = false;
    error = "Client closed the request.";
    statusCode = AssetsRequestStatusCode::ClientClosedRequest;
    SetProgress(1);
    isDone = true;
    state = AssetRequestState::Idle;
}

void AssetRequest::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<AssetRequest>("Tavelund.Assets.AssetRequest", "Tavelund.Assets");
}

} // namespace Tavelund::Assets
