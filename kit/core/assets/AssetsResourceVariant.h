/*
 * Describes one variant of a resource: where it lies on the server and in streaming assets, which
 * version is required, and the download now running for it. The settings are bound to JSON;
 * DownloadRequest is runtime state, set and released by the assets service and left out of
 * DescribeJson.
 */
#pragma once

#include "kit/core/assets/AssetRequest.h"
#include "kit/core/assets/AssetsServerConfig.h"
#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tavelund::Assets::Config {

struct AssetsResourceVariant {
    static void Describe(Utility::TypeRegistry& registry);

    std::string identifier;
    // An asset bundle of this name may already be loaded.
    std::string resourceName;
    uint32_t requiredVersion = 1;
    std::string serverRelativePath;
    // Takes the place of the config's common server when its url is filled.
    AssetsServerConfig customServerConfig;
    std::string streamingAssetsPath;
    // The streaming assets copy is used only if this is at least requiredVersion: 2 serves a
    // required 1, but 1 does not serve a required 2.
    uint32_t versionInStreamingAssets = 1;

    // The download in progress, at most one.
    std::shared_ptr<AssetRequest> DownloadRequest;
    bool IsDownloading() const { return DownloadRequest != nullptr; }

    static void DescribeJson(Serialization::Json::Fields<AssetsResourceVariant>& fields)
    {
        fields.Add("identifier", &AssetsResourceVariant::identifier);
        fields.Add("resourceName", &AssetsResourceVariant::resourceName);
        fields.Add("requiredVersion", &AssetsResourceVariant::requiredVersion);
        fields.Add("serverRelativePath", &AssetsResourceVariant::serverRelativePath);
        fields.Add("customServerConfig", &AssetsResourceVariant::customServerConfig);
        fields.Add("streamingAssetsPath", &AssetsResourceVariant::streamingAssetsPath);
        fields.Add("versionInStreamingAssets", &AssetsResourceVariant::versionInStreamingAssets);
    }
};

} // namespace Tavelund::Assets::Config
