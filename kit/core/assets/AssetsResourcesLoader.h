#pragma once

#include "kit/core/assets/AssetRequest.h"
#include "kit/core/assets/TextureLoadArgs.h"
#include "kit/core/downloads/TargetDirectory.h"

#include "platform/engine/loop/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Tavelund::Assets {

class BundleRequest;
class Texture2D;
class TextureRequest;

// Loading cached files into memory as textures or bundles, and download-then-load.
class AssetsResourcesLoader {
public:
    static void LoadResourceFromFile(
        const std::shared_ptr<AssetRequest>& request, const std::string& relativePath, Utility::TargetDirectory target);
    static void LoadTexture(TextureRequest& request, const std::string& relativePath, Utility::TargetDirectory target);
    static std::shared_ptr<Texture2D> LoadTexture(const std::string& fullPath, const ITextureLoadArgs& args);
    // Stepped once a frame by the host service.
    static engine::Routine LoadBundleFromFile(std::shared_ptr<BundleRequest> request, std::string fullPath);

    // `releaseVariant` frees the configured variant the download belongs to: after the load
    // has started, and before the failure is reported.
    static void DownloadResourceFromRemoteAndLoad(const std::shared_ptr<AssetRequest>& request,
        const std::string& relativeSavePath, const std::string& url, uint32_t version, int timeout,
        std::function<void()> releaseVariant = {});

private:
    static std::string FullPathFor(
        const AssetRequest& request, const std::string& relativePath, Utility::TargetDirectory target);
};

} // namespace Tavelund::Assets
