#pragma once

#include <map>
#include <string>

namespace Tavelund::CrossPromo {

// One promotion handed from the waterfall source to a placement queue.
struct WaterfallEntry {
    std::string internalId;
    std::string targetPlacement;
    std::string hostAssetUrl;
    // Creative addresses by kind; "video" is the one read.
    std::map<std::string, std::string> contentAssetsUrl;
    std::string impressionUrl;
    std::string clickUrl;
    std::string displayName;
    std::string creationId;
    std::string mediaType;
    std::string appStoreProductPageId;
    std::string alternativeClickUrl;
};

} // namespace Tavelund::CrossPromo
