/*
 * Brings files into memory as textures or bundles and, where asked, downloads them first.
 * LoadResourceFromFile chooses by the request's runtime type: a texture is read and finished
 * within the call, while a bundle is loaded by a routine over several frames.
 * DownloadResourceFromRemoteAndLoad hands the stored file to the same method. The request carries
 * state and outcome throughout; failures set the error before Finish, which otherwise fills in a
 * generic one.
 */
#include "kit/core/assets/AssetsResourcesLoader.h"

#include "kit/core/assets/AssetBundle.h"
#include "kit/core/assets/AssetFileDownloadRequest.h"
#include "kit/core/assets/AssetsRequestStatusCode.h"
#include "kit/core/assets/BundleRequest.h"
#include "kit/core/assets/Texture2D.h"
#include "kit/core/assets/TextureRequest.h"
#include "kit/core/container/Core.h"
#include "kit/core/downloads/FileUtility.h"
#include "kit/core/logging/Exceptions.h"
#include "kit/core/logging/Log.h"
#include "kit/core/reflection/ReflectionUtility.h"

#include <stdexcept>

namespace Tavelund::Assets {

using Logging::Log;
using Utility::FileUtility;
using Utility::TargetDirectory;

void AssetsResourcesLoader::LoadResourceFromFile(
    const std::shared_ptr<AssetRequest>& request, const std::string& relativePath, TargetDirectory target)
{
    request->SetState(AssetRequestState::Loading);
    if (auto bundle = std::dynamic_pointer_cast<BundleRequest>(request)) {
        const std::string path = FullPathFor(*request, relativePath, target);
        auto host = Core::BehaviourHost();
        // Without a running host the routine would not be stepped and the request would not end,
        // so it is failed right here.
        if (!host || !host->StartRoutine(LoadBundleFromFile(bundle, path))) {
            request->SetError("Requested asset bundle cannot be loaded: the host service is not running.");
            request->SetStatusCode(AssetsRequestStatusCode::ResourceLoadFailed);
            request->Finish(false);
        }
        return;
    }
    if (auto texture = std::dynamic_pointer_cast<TextureRequest>(request)) {
        LoadTexture(*texture, relativePath, target);
        return;
    }
    // A request of neither kind, such as a plain AssetRequest, is put back to Idle before the
    // error is raised.
    request->SetState(AssetRequestState::Idle);
    Exceptions::Throw(std::invalid_argument(
        "Unsupported AssetRequest type: " + Utility::ReflectionUtility::TypeNameOf(typeid(*request)) + "."));
}

std::string AssetsResourcesLoader::FullPathFor(
    const AssetRequest& request, const std::string& relativePath, TargetDirectory target)
{
    // After a download the file request's own destination is used, and relativePath and target are
    // ignored. A temporary file gets its extension only from the answer, so the path known at the
    // start may differ.
    return request.FileDownloadRequest ? request.FileDownloadRequest->DestinationPath()
                                       : FileUtility::GetGlobalPathToFile(relativePath, target);
}

void AssetsResourcesLoader::LoadTexture(
    TextureRequest& request, const std::string& relativePath, TargetDirectory target)
{
    const std::string path = FullPathFor(request, relativePath, target);
    auto texture = LoadTexture(path, request.GetTextureLoadArgs());
    // Set before the check, so a failed request holds a null texture.
    request.SetLoadedTexture(texture);
    if (!texture) {
        request.SetError("Requested texture cannot be loaded. Make sure it is encoded as jpg or png.");
        request.SetStatusCode(AssetsRequestStatusCode::ResourceLoadFailed);
        request.Finish(false);
        return;
    }
    Log::InfoFormat("Loaded Texture from path {0}.", path);
    request.SetStatusCode(AssetsRequestStatusCode::Success);
    request.Finish(true);
}

std::shared_ptr<Texture2D> AssetsResourcesLoader::LoadTexture(const std::string& fullPath, const ITextureLoadArgs& args)
{
    auto data = FileUtility::ReadFileAtPath(fullPath);
    if (!data) {
        Log::WarningFormat("Resource \"{0}\" is read as null, please check if file exist.", fullPath);
        return nullptr;
    }
    // Only a warning: the texture is still created with the requested format.
    if (!IsTextureFormatSupported(args.Format()))
        Log::WarningFormat("Current platform does not support this format {0}. The texture will be decompressed.",
            TextureFormatName(args.Format()));
    auto texture = std::make_shared<Texture2D>(4, 4, args.Format(), args.MipCount(), args.Linear());
    texture->LoadImage(*data);
    return texture;
}

// Both arguments are taken by value because the coroutine outlives the call that starts it, and
// references could dangle after the first suspension.
engine::Routine AssetsResourcesLoader::LoadBundleFromFile(std::shared_ptr<BundleRequest> request, std::string fullPath)
{
    auto load = AssetBundle::LoadFromFileAsync(fullPath);
    for (;;) {
        // Checked before the shutdown test, so a load that has completed still delivers its bundle
        // while the core is deinitializing.
        if (load->IsDone()) {
            request->SetBundle(load->Bundle());
            if (!request->Bundle()) {
                request->SetError("Requested asset bundle cannot be loaded. Make sure it has not been loaded already.");
                request->SetStatusCode(AssetsRequestStatusCode::ResourceLoadFailed);
                request->Finish(false);
            } else {
                request->SetStatusCode(AssetsRequestStatusCode::Success);
                request->Finish(true);
            }
            co_return;
        }
        if (Core::IsDeinitializing()) {
            load->Abandon();
            request->SetProgress(0);
            request->SetBundle(nullptr);
            request->Finish(request->StatusCode() == AssetsRequestStatusCode::Success);
            co_return;
        }
        request->SetProgress(load->Progress());
        co_await engine::NextFrame {};
    }
}

void AssetsResourcesLoader::DownloadResourceFromRemoteAndLoad(const std::shared_ptr<AssetRequest>& request,
    const std::string& relativeSavePath, const std::string& url, uint32_t version, int timeout,
    std::function<void()> releaseVariant)
{
    // Set before the start, since CancelDownload refuses a request in another state.
    request->SetState(AssetRequestState::Downloading);
    auto download = AssetFileDownloadRequest::Create(url, relativeSavePath, version, timeout);
    // Stored before StartDownload so that CancelDownload can reach the file request and
    // FullPathFor finds the destination after the download.
    request->FileDownloadRequest = download;
    // The callbacks share ownership of the request, so it lives on even if the caller drops it
    // during the download.
    download->StartDownload([request](float progress) { request->SetProgress(progress); },
        [request, releaseVariant](const std::shared_ptr<IAssetFileDownloadRequest>& file) {
            // A request cancelled meanwhile has ended already.
            if (!request->IsDone())
                LoadResourceFromFile(request, file->DownloadedFileLocation(), TargetDirectory::PersistentDataPath);
            if (releaseVariant) releaseVariant();
        },
        [request, releaseVariant](const std::shared_ptr<IAssetFileDownloadRequest>& file) {
            // Freed before Finish, so that code reacting to the failure can request the variant
            // again without being refused as AlreadyDownloading.
            if (releaseVariant) releaseVariant();
            request->SetError(file->Error());
            request->SetStatusCode(AssetsRequestStatusCode::AnalyzeFileDownloaderStatusCode(file->StatusCode()));
            request->SetState(AssetRequestState::Idle);
            // A cancelled request has already reported its end once.
            if (!request->IsDone()) request->Finish(false);
        });
}

} // namespace Tavelund::Assets
