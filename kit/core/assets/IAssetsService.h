/*
 * Declares the operations for downloading, caching and loading assets, in two families. One
 * addresses configured resources by id, optionally with a variant; the other, the temporary one,
 * addresses files directly by URL and takes a version number with downloads, loads and up-to-date
 * checks. Downloads report through file-request callbacks, while loads return a shared request
 * object and also take handlers for its end and progress. The inline overloads only adapt
 * arguments and forward to the pure virtual functions, so an implementation has one place to
 * define each behaviour.
 */
#pragma once

#include "kit/core/assets/IAssetFileDownloadRequest.h"
#include "kit/core/assets/IAssetRequest.h"
#include "kit/core/assets/IBundleRequest.h"
#include "kit/core/assets/ITextureRequest.h"
#include "kit/core/assets/TextureLoadArgs.h"
#include "kit/core/container/ICoreService.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavelund::Assets {

// Files fetched from a server into a disk cache and loaded as textures or bundles. Resources
// named in the "CoreAssets" configuration come in variants; an operation without a variant
// takes the resource's default one. Unknown resources and variants are argument errors.
class IAssetsService : public virtual ICoreService {
public:
    static void Describe(Utility::TypeRegistry& registry);

    using TextureHandler = ITextureRequest::Handler;
    using BundleHandler = IBundleRequest::Handler;

    virtual void AddDefaultVariant(std::string variant) = 0;
    // The reference is not const, so callers can edit the list in place.
    virtual std::vector<std::string>& GetDefaultVariants() = 0;

    virtual bool IsDownloadingResource(const std::string& id) = 0;
    virtual bool IsDownloadingResource(const std::string& id, const std::string& variant) = 0;
    virtual std::shared_ptr<IAssetRequest> GetCurrentDownloadRequest(const std::string& id) = 0;
    virtual std::shared_ptr<IAssetRequest> GetCurrentDownloadRequest(
        const std::string& id, const std::string& variant) = 0;
    virtual void CancelDownload(const std::string& id) = 0;
    virtual void CancelDownload(const std::string& id, const std::string& variant) = 0;
    virtual bool IsResourceUpToDate(const std::string& id) = 0;
    virtual bool IsResourceUpToDate(const std::string& id, const std::string& variant) = 0;
    virtual void DeleteCachedResource(const std::string& id) = 0;
    virtual void DeleteCachedResource(const std::string& id, const std::string& variant) = 0;

    // An omitted callback arrives as an empty std::function, which throws std::bad_function_call
    // when invoked, so an implementation has to test each one before calling it. Progress comes
    // first here, unlike in the load functions.
    virtual void DownloadResource(const std::string& id, ProgressCallback progress = {},
        FileRequestCallback succeeded = {}, FileRequestCallback failed = {}) = 0;
    virtual void DownloadResource(const std::string& id, const std::string& variant, ProgressCallback progress = {},
        FileRequestCallback succeeded = {}, FileRequestCallback failed = {}) = 0;

    // No callback has a default here; a caller with no interest in one passes {} in its place.
    virtual void DownloadTemporaryResource(const std::string& url, uint32_t version, ProgressCallback progress,
        FileRequestCallback succeeded, FileRequestCallback failed) = 0;
    virtual bool IsTemporaryResourceUpToDate(const std::string& url, uint32_t version) = 0;
    // Takes no version: the URL alone names the cached file, as in GetCachedTemporaryResourcePath.
    virtual void DeleteTemporaryResource(const std::string& url) = 0;

    virtual std::string GetCachedResourcePath(const std::string& id) = 0;
    virtual std::string GetCachedResourcePath(const std::string& id, const std::string& variant) = 0;
    // The optional can say that there is no path, which the plain string of the id overloads
    // cannot.
    virtual std::optional<std::string> GetCachedTemporaryResourcePath(const std::string& url) = 0;

    // The ended handler comes before the progress one, the reverse of DownloadResource. Both have
    // the same type, so swapped handlers compile and are called for the wrong event.
    virtual std::shared_ptr<ITextureRequest> LoadTexture(
        const std::string& id, const TextureHandler& ended = {}, const TextureHandler& progressUpdated = {}) = 0;
    virtual std::shared_ptr<ITextureRequest> LoadTexture(const std::string& id, const std::string& variant,
        const TextureHandler& ended = {}, const TextureHandler& progressUpdated = {}) = 0;

    // The overload to implement; the three below end here. An override in a derived class hides
    // them for calls through that class unless it adds a using-declaration for the name.
    virtual std::shared_ptr<ITextureRequest> LoadTemporaryTexture(const std::string& url, uint32_t version,
        const TextureLoadArgs& args, const TextureHandler& ended = {}, const TextureHandler& progressUpdated = {}) = 0;
    // Loads with the default arguments: RG32, the full mip chain and linear off.
    std::shared_ptr<ITextureRequest> LoadTemporaryTexture(const std::string& url, uint32_t version,
        const TextureHandler& ended = {}, const TextureHandler& progressUpdated = {})
    {
        return LoadTemporaryTexture(url, version, TextureLoadArgs(), ended, progressUpdated);
    }
    // Sets the format alone, so the mip count stays at -1, the full chain. The handlers have no
    // defaults in this overload.
    std::shared_ptr<ITextureRequest> LoadTemporaryTexture(const std::string& url, uint32_t version,
        TextureFormat format, const TextureHandler& ended, const TextureHandler& progressUpdated)
    {
        return LoadTemporaryTexture(url, version, TextureLoadArgs(format), ended, progressUpdated);
    }
    std::shared_ptr<ITextureRequest> LoadTemporaryTexture(const std::string& url, uint32_t version,
        TextureFormat format, int mipCount, bool linear, const TextureHandler& ended = {},
        const TextureHandler& progressUpdated = {})
    {
        return LoadTemporaryTexture(url, version, TextureLoadArgs(format, mipCount, linear), ended, progressUpdated);
    }

    virtual std::shared_ptr<IBundleRequest> LoadBundle(
        const std::string& id, const BundleHandler& ended = {}, const BundleHandler& progressUpdated = {}) = 0;
    virtual std::shared_ptr<IBundleRequest> LoadBundle(const std::string& id, const std::string& variant,
        const BundleHandler& ended = {}, const BundleHandler& progressUpdated = {}) = 0;
    virtual std::shared_ptr<IBundleRequest> LoadTemporaryBundle(const std::string& url, uint32_t version,
        const BundleHandler& ended = {}, const BundleHandler& progressUpdated = {}) = 0;

    // Not virtual: old callers reach whatever the implementation does in IsResourceUpToDate, so
    // the two names cannot drift apart.
    [[deprecated("IsBundleUpToDate is obsolete. Use IsResourceUpToDate instead.")]] bool IsBundleUpToDate(
        const std::string& id)
    {
        return IsResourceUpToDate(id);
    }
    [[deprecated("IsBundleUpToDate is obsolete. Use IsResourceUpToDate instead.")]] bool IsBundleUpToDate(
        const std::string& id, const std::string& variant)
    {
        return IsResourceUpToDate(id, variant);
    }
    [[deprecated("DeleteCachedBundle is obsolete. Use DeleteCachedResource instead.")]] void DeleteCachedBundle(
        const std::string& id)
    {
        DeleteCachedResource(id);
    }
    [[deprecated("DeleteCachedBundle is obsolete. Use DeleteCachedResource instead.")]] void DeleteCachedBundle(
        const std::string& id, const std::string& variant)
    {
        DeleteCachedResource(id, variant);
    }
    [[deprecated("DownloadBundle is obsolete. Use DownloadResource instead.")]] void DownloadBundle(
        const std::string& id, ProgressCallback progress = {}, FileRequestCallback succeeded = {},
        FileRequestCallback failed = {})
    {
        DownloadResource(id, std::move(progress), std::move(succeeded), std::move(failed));
    }
    [[deprecated("DownloadBundle is obsolete. Use DownloadResource instead.")]] void DownloadBundle(
        const std::string& id, const std::string& variant, ProgressCallback progress = {},
        FileRequestCallback succeeded = {}, FileRequestCallback failed = {})
    {
        DownloadResource(id, variant, std::move(progress), std::move(succeeded), std::move(failed));
    }
};

// The former name of the service's interface.
using AssetsModule [[deprecated("AssetsModule is obsolete. Use AssetsService instead.")]] = IAssetsService;

} // namespace Tavelund::Assets
