#pragma once

#include "kit/crosspromo/queues/WaterfallEntry.h"

#include <string>

namespace Tavelund::CrossPromo {

// One queued promotion. The local paths are written by the download manager under its request
// lock and read through it (AssetsDownloadManager::ReadyState).
struct AdData {
    AdData() = default;
    explicit AdData(const WaterfallEntry& entry);

    std::string internalIdentifier;
    std::string name;
    std::string remoteHostAssetUrl;
    std::string remoteContentAssetUrl;
    std::string impressionUrl;
    std::string clickUrl;
    std::string localContentAssetUrl;
    std::string localHostAssetUrl;
    std::string creationId;
    std::string mediaType;
    std::string appStoreProductPageId;
    std::string alternativeClickUrl;

    bool HostAssetReady() const { return remoteHostAssetUrl.empty() || !localHostAssetUrl.empty(); }
    bool ContentAssetReady() const { return remoteContentAssetUrl.empty() || !localContentAssetUrl.empty(); }
};

} // namespace Tavelund::CrossPromo
