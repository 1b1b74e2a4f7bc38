/*
 * Declares the service through which callers download, check, load and delete assets: configured
 * ones named by an id and an optional variant, or temporary ones named by a URL and a version.
 * Several of the string overloads have private counterparts that take a Target, the pair of
 * resource and variant records that Resolve returns. Downloads report through callbacks, while the
 * Load methods also hand back a request object. The class itself adds two pieces of state, the
 * configuration node and the list of default variants.
 */
#pragma once

#include "kit/core/assets/AssetsConfigNode.h"
#include "kit/core/assets/IAssetsService.h"
#include "kit/core/container/CoreService.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavelund::Assets {

class AssetRequest;

class AssetsService : public CoreService, public IAssetsService {
public:
    static void Describe(Utility::TypeRegistry& registry);

    void AddDefaultVariant(std::string variant) override { defaultVariants.push_back(std::move(variant)); }
    // Hands out the live list: edits by the caller change the service's own defaults. A later
    // AddDefaultVariant may reallocate the storage, which invalidates iterators and element
    // references taken before.
    std::vector<std::string>& GetDefaultVariants() override { return defaultVariants; }

    bool IsDownloadingResource(const std::string& id) override;
    bool IsDownloadingResource(const std::string& id, const std::string& variant) override;
    std::shared_ptr<IAssetRequest> GetCurrentDownloadRequest(const std::string& id) override;
    std::shared_ptr<IAssetRequest> GetCurrentDownloadRequest(
        const std::string& id, const std::string& variant) override;
    void CancelDownload(const std::string& id) override;
    void CancelDownload(const std::string& id, const std::string& variant) override;
    bool IsResourceUpToDate(const std::string& id) override;
    bool IsResourceUpToDate(const std::string& id, const std::string& variant) override;
    void DeleteCachedResource(const std::string& id) override;
    void DeleteCachedResource(const std::string& id, const std::string& variant) override;

    // Default arguments bind to the static type at the call, so a call through IAssetsService uses
    // the defaults declared there; keep the two declarations alike.
    void DownloadResource(const std::string& id, ProgressCallback progress = {}, FileRequestCallback succeeded = {},
        FileRequestCallback failed = {}) override;
    void DownloadResource(const std::string& id, const std::string& variant, ProgressCallback progress = {},
        FileRequestCallback succeeded = {}, FileRequestCallback failed = {}) override;

    void DownloadTemporaryResource(const std::string& url, uint32_t version, ProgressCallback progress,
        FileRequestCallback succeeded, FileRequestCallback failed) override;
    bool IsTemporaryResourceUpToDate(const std::string& url, uint32_t version) override;
    void DeleteTemporaryResource(const std::string& url) override;

    std::string GetCachedResourcePath(const std::string& id) override;
    std::string GetCachedResourcePath(const std::string& id, const std::string& variant) override;
    std::optional<std::string> GetCachedTemporaryResourcePath(const std::string& url) override;

    // The end handler comes before the progress handler, the reverse of DownloadResource. Both
    // have the same type, so swapped arguments still compile.
    std::shared_ptr<ITextureRequest> LoadTexture(
        const std::string& id, const TextureHandler& ended = {}, const TextureHandler& progressUpdated = {}) override;
    std::shared_ptr<ITextureRequest> LoadTexture(const std::string& id, const std::string& variant,
        const TextureHandler& ended = {}, const TextureHandler& progressUpdated = {}) override;
    using IAssetsService::LoadTemporaryTexture;
    // Without the using-declaration above, this override would hide any other LoadTemporaryTexture
    // overload of the interface from callers holding an AssetsService.
    std::shared_ptr<ITextureRequest> LoadTemporaryTexture(const std::string& url, uint32_t version,
        const TextureLoadArgs& args, const TextureHandler& ended = {},
        const TextureHandler& progressUpdated = {}) override;
    std::shared_ptr<IBundleRequest> LoadBundle(
        const std::string& id, const BundleHandler& ended = {}, const BundleHandler& progressUpdated = {}) override;
    std::shared_ptr<IBundleRequest> LoadBundle(const std::string& id, const std::string& variant,
        const BundleHandler& ended = {}, const BundleHandler& progressUpdated = {}) override;
    std::shared_ptr<IBundleRequest> LoadTemporaryBundle(const std::string& url, uint32_t version,
        const BundleHandler& ended = {}, const BundleHandler& progressUpdated = {}) override;

    void ClearCache();
    void CancelAllDownloads();
    const Config::AssetsServerConfig& GetServerConfig(const Config::AssetsResourceVariant& variant) const;

protected:
    void OnInitialize() override;
    void OnDeinitialize() override;

private:
    // Holds references, so a Target is valid only while both records exist. Work that finishes
    // later must look the records up again by identifier instead of keeping a Target.
    struct Target {
        Config::AssetsResource& resource;
        Config::AssetsResourceVariant& variant;
    };

    Config::AssetsConfigNode& Node() const;
    // An absent variant and an empty one are distinct inputs. The result has no empty state, so a
    // caller cannot test it for a failed lookup.
    Target Resolve(const std::string& id, const std::optional<std::string>& variant);
    bool IsResourceUpToDate(const Target& target);
    bool IsStreamingAssetsCopyCurrent(const Config::AssetsResourceVariant& variant) const;
    void CancelDownload(const Target& target);
    void DeleteCachedResource(const Target& target);
    std::string GetCachedResourcePath(const Target& target);
    void DownloadResource(
        const Target& target, ProgressCallback progress, FileRequestCallback succeeded, FileRequestCallback failed);
    void LoadResource(const std::shared_ptr<AssetRequest>& request, const Target& target);
    void LoadTemporaryResource(const std::shared_ptr<AssetRequest>& request, const std::string& url, uint32_t version);
    // Moves a current copy from the legacy location; whether the cache path now holds it.
    bool MoveFromLegacyLocation(const Target& target, const std::string& cachePath);
    // Clears the variant's download once it is this request's, looked up anew: a patch may
    // have replaced the configuration's records meanwhile.
    std::function<void()> ReleaseVariant(const Target& target, const std::shared_ptr<AssetRequest>& request);

    // Has no body here, so its definition must be visible wherever it is instantiated. R supplies
    // the Handler type, so one template can serve request types with different handlers.
    template<class R>
    std::shared_ptr<R> LoadConfigured(const std::string& id, const std::optional<std::string>& variant,
        const typename R::Handler& ended, const typename R::Handler& progressUpdated);

    // Null until it is assigned; shared ownership keeps the node alive for as long as the service
    // holds it.
    std::shared_ptr<Config::AssetsConfigNode> configNode;
    std::vector<std::string> defaultVariants;
};

} // namespace Tavelund::Assets
