/*
 * Provides configured resources and files from plain urls: it finds a current copy, downloads one
 * if needed, and can load it as a texture or bundle. Calls for configured resources go through
 * Resolve, which turns identifiers into a Target of references into configNode, and the Target
 * overloads do the work. Streaming assets and the cache, including an older path there, are tried
 * before the server. A variant's DownloadRequest marks its running download and blocks a second
 * one. OnInitialize must come first, because Node throws without a config.
 */
#include "kit/core/assets/AssetsService.h"

#include "kit/core/assets/AssetBundle.h"
#include "kit/core/assets/AssetFileDownloadRequest.h"
#include "kit/core/assets/AssetsRequestStatusCode.h"
#include "kit/core/assets/AssetsResourcesLoader.h"
#include "kit/core/assets/AssetsUtility.h"
#include "kit/core/assets/BundleRequest.h"
#include "kit/core/assets/Cache.h"
#include "kit/core/assets/TextureRequest.h"
#include "kit/core/container/Core.h"
#include "kit/core/downloads/FileUtility.h"
#include "kit/core/logging/Log.h"
#include "kit/core/reflection/TypeRegistry.h"

#include "base/Delegate.h"
#include "kit/core/reflection/ServiceAttributes.h"

#include <stdexcept>

namespace Tavelund::Assets {

using Config::AssetsResourceVariant;
using Logging::Log;
using Utility::FileUtility;
using Utility::TargetDirectory;

namespace {

// Starts with a space so it can follow a quoted resource name: identifier hd turns "menu" into
// "menu" variant "hd".
std::string VariantText(const AssetsResourceVariant& variant)
{
    return variant.identifier.empty() ? "" : " variant \"" + variant.identifier + "\"";
}

// A file request that never ran, ended as given, for callers that wait for one.
std::shared_ptr<AssetFileDownloadRequest> EndedFileRequest(
    const std::string& url, const std::string& path, uint32_t version, int timeout, bool success)
{
    auto request = AssetFileDownloadRequest::Create(url, path, version, timeout);
    request->Finalize(success);
    return request;
}

// Answers a caller without a download: progress goes to 1 first, then the outcome callback runs,
// both before the calling method returns. Empty callbacks are skipped.
void Report(const ProgressCallback& progress, const FileRequestCallback& done,
    const std::shared_ptr<IAssetFileDownloadRequest>& request)
{
    if (progress) progress(1);
    if (done) done(request);
}

template<class R>
void Subscribe(R& request, const typename R::Handler& ended, const typename R::Handler& progressUpdated)
{
    if (ended) request.AddFinished(ended);
    if (progressUpdated) request.AddProgressUpdated(progressUpdated);
}

// Finish keeps the given status only if an error text is present, so both are set before it is
// called.
void FailRequest(AssetRequest& request, std::string error, int status)
{
    request.SetError(std::move(error));
    request.SetState(AssetRequestState::Idle);
    request.SetStatusCode(status);
    request.Finish(false);
}

} // namespace

void AssetsService::OnInitialize()
{
    configNode =
        Core::Config()->GetDeserializedPropertyTree<Config::AssetsConfigNode>(Config::AssetsConfigNode::ConfigKey);
    // Defaults from an earlier run are dropped. Until new ones are set, a resource with variants
    // must be asked for by variant name, or Resolve throws.
    defaultVariants.clear();
    // Needs configNode, because the configured resources decide which cached files may stay.
    ClearCache();
}

void AssetsService::OnDeinitialize()
{
    defaultVariants.clear();
    // Must run before the reset, since it walks the config through Node, which throws once
    // configNode is null.
    CancelAllDownloads();
    configNode.reset();
}

// Turns use before OnInitialize or after OnDeinitialize into a logic error in place of a null
// access.
Config::AssetsConfigNode& AssetsService::Node() const
{
    if (!configNode) throw std::logic_error("The assets service is not initialized.");
    return *configNode;
}

// The Target refers into configNode, so it is for use within one call and not for storing. An
// unknown identifier or variant throws an argument error, which the public methods pass on to
// their caller.
AssetsService::Target AssetsService::Resolve(const std::string& id, const std::optional<std::string>& variant)
{
    auto& resource = Node().FindResource(id);
    return { resource, variant ? resource.GetVariant(*variant) : resource.GetVariant(defaultVariants) };
}

const Config::AssetsServerConfig& AssetsService::GetServerConfig(const AssetsResourceVariant& variant) const
{
    return variant.customServerConfig.url.empty() ? Node().serverConfig : variant.customServerConfig;
}

// Works in two passes. Among the configured resources' files, one stays only if it is the cache
// path of a variant in the config; among the temporary files, the time since the last access
// decides.
void AssetsService::ClearCache()
{
    auto files = Cache::GetFilesInDirectory(std::string(AssetsUtility::ResourcesRelativePath));
    for (auto& resource : Node().resources) {
        for (auto* variant : resource.GetVariants()) {
            // GetVariants leaves out defaultVariant once others are listed, so a file cached for
            // it does not stay on its account. A variant without a cache path protects nothing.
            if (const auto path = AssetsUtility::GetVariantCachePath(resource, *variant)) std::erase(files, *path);
        }
    }
    for (const auto& path : files) {
        Log::InfoFormat("Removed undefined assets resource from the cache: {0}", path);
        Cache::DeleteFile(path, true);
    }
    const auto now = std::chrono::system_clock::now();
    const auto retention = Node().TemporaryResourcesRetentionTimeSpan();
    for (const auto& path : Cache::GetFilesInDirectory(std::string(AssetsUtility::TemporaryFilesRelativePath))) {
        const auto accessed = Cache::GetLastAccessTimeToFile(path);
        // The age must be strictly greater: with 7 days, or 604800 seconds, a file accessed 8 days
        // ago goes and one accessed exactly 7 days ago stays. A file without a known access time
        // is kept.
        if (accessed && now - *accessed > retention) {
            Log::InfoFormat("Removed unused assets temporary file from the cache: {0}", path);
            Cache::DeleteFile(path, false);
        }
    }
}

void AssetsService::CancelAllDownloads()
{
    for (auto& resource : Node().resources) {
        for (auto* variant : resource.GetVariants()) {
            // Checked first to avoid the warning that CancelDownload logs for a variant without a
            // download.
            if (variant->IsDownloading()) CancelDownload(Target { resource, *variant });
        }
    }
}

bool AssetsService::IsDownloadingResource(const std::string& id)
{
    return Resolve(id, std::nullopt).variant.IsDownloading();
}

bool AssetsService::IsDownloadingResource(const std::string& id, const std::string& variant)
{
    return Resolve(id, variant).variant.IsDownloading();
}

std::shared_ptr<IAssetRequest> AssetsService::GetCurrentDownloadRequest(const std::string& id)
{
    // Null when no download is running for the variant.
    return Resolve(id, std::nullopt).variant.DownloadRequest;
}

std::shared_ptr<IAssetRequest> AssetsService::GetCurrentDownloadRequest(
    const std::string& id, const std::string& variant)
{
    return Resolve(id, variant).variant.DownloadRequest;
}

void AssetsService::CancelDownload(const std::string& id)
{
    CancelDownload(Resolve(id, std::nullopt));
}

void AssetsService::CancelDownload(const std::string& id, const std::string& variant)
{
    CancelDownload(Resolve(id, variant));
}

void AssetsService::CancelDownload(const Target& target)
{
    const auto& request = target.variant.DownloadRequest;
    if (!request) {
        if (target.variant.identifier.empty())
            Log::WarningFormat(
                "There is no asset download request being active for the resource: {0}.", target.resource.identifier);
        else
            Log::WarningFormat(
                "There is no asset download request being active for the resource: {0} with variant {1}.",
                target.resource.identifier, target.variant.identifier);
        return;
    }
    // A request that has moved on to loading is left alone; its CancelDownload would only log a
    // warning.
    if (request->State() == AssetRequestState::Downloading) request->CancelDownload();
}

bool AssetsService::IsResourceUpToDate(const std::string& id)
{
    return IsResourceUpToDate(Resolve(id, std::nullopt));
}

bool AssetsService::IsResourceUpToDate(const std::string& id, const std::string& variant)
{
    return IsResourceUpToDate(Resolve(id, variant));
}

// All three conditions must hold. Version 3 serves a required 2, while 1 does not, and then the
// file is not even looked up.
bool AssetsService::IsStreamingAssetsCopyCurrent(const AssetsResourceVariant& variant) const
{
    return !variant.streamingAssetsPath.empty() && variant.versionInStreamingAssets >= variant.requiredVersion &&
        FileUtility::FileExists(variant.streamingAssetsPath, TargetDirectory::StreamingAssets);
}

// A current copy in streaming assets is enough, even with nothing in the cache. Without one, a
// missing cache path means not up to date.
bool AssetsService::IsResourceUpToDate(const Target& target)
{
    if (IsStreamingAssetsCopyCurrent(target.variant)) return true;
    const auto path = AssetsUtility::GetVariantCachePath(target.resource, target.variant);
    return path && Cache::IsCachedVersionUpToDate(*path, target.variant.requiredVersion);
}

void AssetsService::DeleteCachedResource(const std::string& id)
{
    DeleteCachedResource(Resolve(id, std::nullopt));
}

void AssetsService::DeleteCachedResource(const std::string& id, const std::string& variant)
{
    DeleteCachedResource(Resolve(id, variant));
}

// Removes only the cached copy; if the one in streaming assets is current, the resource still
// counts as up to date.
void AssetsService::DeleteCachedResource(const Target& target)
{
    if (const auto path = AssetsUtility::GetVariantCachePath(target.resource, target.variant))
        Cache::DeleteFile(*path, true);
}

std::string AssetsService::GetCachedResourcePath(const std::string& id)
{
    return GetCachedResourcePath(Resolve(id, std::nullopt));
}

std::string AssetsService::GetCachedResourcePath(const std::string& id, const std::string& variant)
{
    return GetCachedResourcePath(Resolve(id, variant));
}

// The path alone does not tell whether a file is there or current, and a copy in streaming assets
// is not considered.
std::string AssetsService::GetCachedResourcePath(const Target& target)
{
    const auto path = AssetsUtility::GetVariantCachePath(target.resource, target.variant);
    return path ? Cache::FullPath(*path) : std::string();
}

// Takes over a file cached under a path derived from serverRelativePath, which saves a new
// download. The result is false when there is no such path, when it equals cachePath or when its
// version is too old; otherwise it is the result of the move.
bool AssetsService::MoveFromLegacyLocation(const Target& target, const std::string& cachePath)
{
    const auto legacy = AssetsUtility::GetFilePathInCache(target.variant.serverRelativePath);
    if (!legacy || *legacy == cachePath || !Cache::IsCachedVersionUpToDate(*legacy, target.variant.requiredVersion))
        return false;
    Log::InfoFormat(
        "Moving resource \"{0}\"{1} to the new path...", target.resource.identifier, VariantText(target.variant));
    return Cache::MoveFile(*legacy, cachePath);
}

// Builds the callback that clears the variant's DownloadRequest when the download ends. It looks
// the variant up again by identifiers, because the references in the Target would dangle once the
// config is gone.
std::function<void()> AssetsService::ReleaseVariant(const Target& target, const std::shared_ptr<AssetRequest>& request)
{
    // Holds neither the service nor the request: either may be gone when the download ends.
    return [node = std::weak_ptr<Config::AssetsConfigNode>(configNode), resourceId = target.resource.identifier,
               variantId = target.variant.identifier, weak = std::weak_ptr<AssetRequest>(request)] {
        const auto config = node.lock();
        if (!config) return;
        for (auto& resource : config->resources) {
            if (resource.identifier != resourceId) continue;
            for (auto* variant : resource.GetVariants()) {
                // Only the request this callback was made for is cleared; a newer download of the
                // same variant keeps its mark.
                if (variant->identifier == variantId && variant->DownloadRequest == weak.lock())
                    variant->DownloadRequest.reset();
            }
        }
    };
}

void AssetsService::DownloadResource(
    const std::string& id, ProgressCallback progress, FileRequestCallback succeeded, FileRequestCallback failed)
{
    DownloadResource(Resolve(id, std::nullopt), std::move(progress), std::move(succeeded), std::move(failed));
}

void AssetsService::DownloadResource(const std::string& id, const std::string& variant, ProgressCallback progress,
    FileRequestCallback succeeded, FileRequestCallback failed)
{
    DownloadResource(Resolve(id, variant), std::move(progress), std::move(succeeded), std::move(failed));
}

// Fetches the resource into the cache without loading it. A missing cache path fails with
// BadWebRequest, a current or movable copy succeeds at once, and a running download fails with
// AlreadyDownloading; only what is left goes to the server.
void AssetsService::DownloadResource(
    const Target& target, ProgressCallback progress, FileRequestCallback succeeded, FileRequestCallback failed)
{
    const auto& variant = target.variant;
    const std::string url = AssetsUtility::CombineUri(GetServerConfig(variant).url, variant.serverRelativePath);
    const auto cachePath = AssetsUtility::GetVariantCachePath(target.resource, variant);
    const int timeout = Node().timeout;
    if (!cachePath) {
        auto refused = EndedFileRequest(url, "", variant.requiredVersion, timeout, false);
        // Written before Report, so that the failure callback already reads this code.
        refused->SetStatusCode(AssetsRequestStatusCode::BadWebRequest);
        return Report(progress, failed, refused);
    }
    if (IsResourceUpToDate(target) || MoveFromLegacyLocation(target, *cachePath))
        return Report(progress, succeeded, EndedFileRequest(url, *cachePath, variant.requiredVersion, timeout, true));
    if (variant.IsDownloading()) {
        auto refused = EndedFileRequest(url, *cachePath, variant.requiredVersion, timeout, false);
        refused->SetStatusCode(AssetsRequestStatusCode::AlreadyDownloading);
        return Report(progress, failed, refused);
    }

    // This plain request mirrors the download for GetCurrentDownloadRequest and CancelDownload;
    // the caller's own callbacks go to the file request below.
    auto request = std::make_shared<AssetRequest>();
    request->SetState(AssetRequestState::Downloading);
    target.variant.DownloadRequest = request;
    auto file = AssetFileDownloadRequest::Create(url, *cachePath, variant.requiredVersion, timeout);
    request->FileDownloadRequest = file;
    auto release = ReleaseVariant(target, request);
    auto& download = file->FileDownload();
    download.DownloadProgressChangedTo +=
        base::Delegate<void(float)>::From([request](float value) { request->SetProgress(value); });
    download.Succeded += base::Delegate<void()>::From([request, release] {
        request->SetStatusCode(AssetsRequestStatusCode::Success);
        // A request cancelled in the meantime is done already and must not be finished a second
        // time.
        if (!request->IsDone()) request->Finish(true);
        request->SetState(AssetRequestState::Idle);
        release();
    });
    download.Failed += base::Delegate<void()>::From([request, release, &download] {
        request->SetError(download.Error);
        request->SetStatusCode(AssetsRequestStatusCode::AnalyzeFileDownloaderStatusCode(download.StatusCode));
        request->SetState(AssetRequestState::Idle);
        if (!request->IsDone()) request->Finish(false);
        release();
    });
    Log::InfoFormat(
        "Downloading resource \"{0}\"{1} from remote server...", target.resource.identifier, VariantText(variant));
    // Started last, because DownloadRequest, FileDownloadRequest and the handlers above must be in
    // place before the first event arrives.
    file->StartDownload(std::move(progress), std::move(succeeded), std::move(failed));
}

void AssetsService::DownloadTemporaryResource(const std::string& url, uint32_t version, ProgressCallback progress,
    FileRequestCallback succeeded, FileRequestCallback failed)
{
    if (url.empty()) {
        Log::ErrorFormat("Invalid url `{0}`.", url);
        // The callback receives null here, so callers must check the request before reading its
        // error.
        return Report(progress, failed, nullptr);
    }
    const auto cached = Cache::GetCachedFilePathForUrl(url, version);
    if (cached.upToDate)
        return Report(progress, succeeded, EndedFileRequest(url, *cached.path, version, Node().timeout, true));
    Log::InfoFormat("Downloading resource \"{0}\" from remote server...", url);
    // Always the base path: the stored file gets its extension once the answer names it.
    AssetFileDownloadRequest::Create(url, AssetsUtility::GetTemporaryBasePathForUrl(url), version, Node().timeout)
        ->StartDownload(std::move(progress), std::move(succeeded), std::move(failed));
}

bool AssetsService::IsTemporaryResourceUpToDate(const std::string& url, uint32_t version)
{
    return Cache::GetCachedFilePathForUrl(url, version).upToDate;
}

void AssetsService::DeleteTemporaryResource(const std::string& url)
{
    // No version is passed, so the cached copy goes whatever its version.
    Cache::DeleteFile(AssetsUtility::GetTemporaryCachePathForUrl(url), true);
}

std::optional<std::string> AssetsService::GetCachedTemporaryResourcePath(const std::string& url)
{
    std::optional<AssetMetadata> meta;
    const std::string path = AssetsUtility::GetTemporaryCachePathForUrl(url, &meta);
    // Missing metadata counts as no cached copy. The version is not compared, so an older copy
    // still gives its path.
    if (!meta) return std::nullopt;
    return Cache::FullPath(path);
}

// Takes the nearest current copy: streaming assets, then the cache, then a download followed by
// the load. A missing cache path or a download already running fails the request instead of
// throwing.
void AssetsService::LoadResource(const std::shared_ptr<AssetRequest>& request, const Target& target)
{
    const auto& variant = target.variant;
    const std::string& id = target.resource.identifier;
    if (IsStreamingAssetsCopyCurrent(variant)) {
        if (variant.versionInStreamingAssets > variant.requiredVersion)
            Log::WarningFormat("Resource \"{0}\"{1} version in streaming assets is higher than required. It can cause "
                               "unexpected error in future updates.",
                id, VariantText(variant));
        Log::InfoFormat("Loading resource \"{0}\"{1} from streaming assets...", id, VariantText(variant));
        return AssetsResourcesLoader::LoadResourceFromFile(
            request, variant.streamingAssetsPath, TargetDirectory::StreamingAssets);
    }
    const auto cachePath = AssetsUtility::GetVariantCachePath(target.resource, variant);
    if (!cachePath)
        return FailRequest(
            *request, "The resource's identifiers are not plain file names.", AssetsRequestStatusCode::BadWebRequest);
    // A successful move makes the second check unnecessary, because the file was found current
    // before it was moved. The download starts only if both come out false.
    if (!MoveFromLegacyLocation(target, *cachePath) &&
        !Cache::IsCachedVersionUpToDate(*cachePath, variant.requiredVersion)) {
        // Must come before the assignment below, which would otherwise replace the running request
        // and detach it from the variant.
        if (variant.IsDownloading())
            return FailRequest(*request,
                "Another request is already downloading the resource variant. Check if any request is downloading the "
                "variant before starting the download. ",
                AssetsRequestStatusCode::AlreadyDownloading);
        Log::InfoFormat("Downloading resource \"{0}\"{1} from remote server...", id, VariantText(variant));
        // From here on the variant counts as downloading, until the release callback clears it.
        target.variant.DownloadRequest = request;
        const std::string url = AssetsUtility::CombineUri(GetServerConfig(variant).url, variant.serverRelativePath);
        return AssetsResourcesLoader::DownloadResourceFromRemoteAndLoad(
            request, *cachePath, url, variant.requiredVersion, Node().timeout, ReleaseVariant(target, request));
    }
    Log::InfoFormat("Loading resource \"{0}\"{1} from local cache...", id, VariantText(variant));
    AssetsResourcesLoader::LoadResourceFromFile(request, *cachePath, TargetDirectory::PersistentDataPath);
}

void AssetsService::LoadTemporaryResource(
    const std::shared_ptr<AssetRequest>& request, const std::string& url, uint32_t version)
{
    const auto cached = Cache::GetCachedFilePathForUrl(url, version);
    if (cached.upToDate) {
        Log::InfoFormat("Will load resource '{0}' from local cache under path '{1}'.", url, *cached.path);
        return AssetsResourcesLoader::LoadResourceFromFile(request, *cached.path, TargetDirectory::PersistentDataPath);
    }
    Log::InfoFormat("Will download resource '{0}' from remote server.", url);
    // No release callback is passed, since a url belongs to no configured variant.
    AssetsResourcesLoader::DownloadResourceFromRemoteAndLoad(
        request, AssetsUtility::GetTemporaryBasePathForUrl(url), url, version, Node().timeout);
}

// Common body of the loads by identifier. Resolve may throw, and then the caller gets no request
// and its handlers are not called.
template<class R>
std::shared_ptr<R> AssetsService::LoadConfigured(const std::string& id, const std::optional<std::string>& variant,
    const typename R::Handler& ended, const typename R::Handler& progressUpdated)
{
    auto request = std::make_shared<R>();
    // Done before loading, because a cached texture finishes its request within this call and a
    // handler added afterwards would come too late.
    Subscribe(*request, ended, progressUpdated);
    const Target target = Resolve(id, variant);
    if constexpr (std::is_same_v<R, BundleRequest>) {
        const std::string& name = target.variant.resourceName;
        // A bundle already in memory is reused without comparing requiredVersion; an empty
        // resourceName turns this search off.
        if (auto loaded = name.empty() ? nullptr : AssetBundle::FindLoaded(name)) {
            Log::InfoFormat("Loading asset bundle \"{0}\" from memory...", name);
            request->SetBundle(loaded);
            // The status code is still at its initial 0, which is Success.
            request->Finish(true);
            return request;
        }
    }
    LoadResource(request, target);
    return request;
}

std::shared_ptr<ITextureRequest> AssetsService::LoadTexture(
    const std::string& id, const TextureHandler& ended, const TextureHandler& progressUpdated)
{
    // Passing nullopt leaves the choice of variant to Resolve, which then goes by defaultVariants.
    return LoadConfigured<TextureRequest>(id, std::nullopt, ended, progressUpdated);
}

std::shared_ptr<ITextureRequest> AssetsService::LoadTexture(const std::string& id, const std::string& variant,
    const TextureHandler& ended, const TextureHandler& progressUpdated)
{
    return LoadConfigured<TextureRequest>(id, variant, ended, progressUpdated);
}

std::shared_ptr<IBundleRequest> AssetsService::LoadBundle(
    const std::string& id, const BundleHandler& ended, const BundleHandler& progressUpdated)
{
    return LoadConfigured<BundleRequest>(id, std::nullopt, ended, progressUpdated);
}

std::shared_ptr<IBundleRequest> AssetsService::LoadBundle(
    const std::string& id, const std::string& variant, const BundleHandler& ended, const BundleHandler& progressUpdated)
{
    return LoadConfigured<BundleRequest>(id, variant, ended, progressUpdated);
}

std::shared_ptr<ITextureRequest> AssetsService::LoadTemporaryTexture(const std::string& url, uint32_t version,
    const TextureLoadArgs& args, const TextureHandler& ended, const TextureHandler& progressUpdated)
{
    // The load arguments travel inside the request, and the loader reads them from there once the
    // file is available.
    auto request = std::make_shared<TextureRequest>(args);
    Subscribe(*request, ended, progressUpdated);
    LoadTemporaryResource(request, url, version);
    return request;
}

std::shared_ptr<IBundleRequest> AssetsService::LoadTemporaryBundle(
    const std::string& url, uint32_t version, const BundleHandler& ended, const BundleHandler& progressUpdated)
{
    auto request = std::make_shared<BundleRequest>();
    Subscribe(*request, ended, progressUpdated);
    // Bundles in memory are not searched first, unlike in LoadConfigured, as a url comes with no
    // resourceName.
    LoadTemporaryResource(request, url, version);
    return request;
}

// Lists the host service as required, because the loader needs a host to run its bundle routine.
void AssetsService::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<AssetsService>("Tavelund.Assets.AssetsService", "Tavelund.Assets")
        .Base<CoreService>()
        .Base<IAssetsService>()
        .Attribute(Initialization::RequiredServicesAttribute { { "Tavelund.Host.IBehaviourHostService" } });
}

} // namespace Tavelund::Assets
