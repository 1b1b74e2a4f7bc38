#pragma once

#include <string>

namespace Tavelund::CrossPromo {

// The record of a displayed promotion handed to the click and impression targets.
struct DisplayedAdInfo {
    std::string placementIdentifier;
    std::string creationId;
    std::string promotedAppId;
    std::string promotedAppName;
    std::string clickTrackingUrl;
    std::string impressionTrackingUrl;
    std::string promotedMediaType;
    std::string appStoreProductPageId;
    std::string alternativeClickUrl;

    bool operator==(const DisplayedAdInfo&) const = default;
};

} // namespace Tavelund::CrossPromo
