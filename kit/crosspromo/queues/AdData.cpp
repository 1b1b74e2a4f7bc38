/*
 * Builds a queued promotion from a waterfall entry by copying its fields, leaving both local paths
 * empty until a download fills them.
 */
#include "kit/crosspromo/queues/AdData.h"

#include <stdexcept>

namespace Tavelund::CrossPromo {

AdData::AdData(const WaterfallEntry& entry)
    : internalIdentifier(entry.internalId),
      name(entry.displayName),
      remoteHostAssetUrl(entry.hostAssetUrl),
      impressionUrl(entry.impressionUrl),
      clickUrl(entry.clickUrl),
      creationId(entry.creationId),
      mediaType(entry.mediaType),
      appStoreProductPageId(entry.appStoreProductPageId),
      alternativeClickUrl(entry.alternativeClickUrl)
{
    // The key must be present, but its value may be empty; ContentAssetReady then reports true, as
    // there is nothing to fetch.
    auto video = entry.contentAssetsUrl.find("video");
    if (video == entry.contentAssetsUrl.end())
        throw std::out_of_range("The waterfall entry of " + entry.internalId + " has no \"video\" content address");
    remoteContentAssetUrl = video->second;
}

} // namespace Tavelund::CrossPromo
