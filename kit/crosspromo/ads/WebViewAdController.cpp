/*
 * Turns the next ready promotion of a placement into an ad object and files it under a random
 * identifier, by which other threads can find it. The map holds a strong reference, so an ad stays
 * alive at least until RemoveAd erases its entry. Map access goes through adsLock_, which is held
 * just for the single map operation.
 */
#include "kit/crosspromo/ads/WebViewAdController.h"

#include "kit/crosspromo/ads/WebViewAd.h"
#include "kit/crosspromo/downloads/AssetsDownloadManager.h"
#include "kit/crosspromo/service/CrossPromoService.h"

#include <cstdio>
#include <random>

namespace Tavelund::CrossPromo {

std::shared_ptr<IAd> WebViewAdController::GetAdForPlacement(const std::string& placement)
{
    auto element = NextReadyElement(placement, true);
    auto service = Service().lock();
    if (!element || !service) return nullptr;
    AdData located = *element;
    located.localHostAssetUrl = service->DownloadManager().LocalHostAssetUrl(*element);
    located.localContentAssetUrl = service->DownloadManager().LocalContentAssetUrl(*element);
    std::string identifier = NewIdentifier();
    auto ad = CreateAd(identifier, located, MakeDisplayedAdInfo(placement, located));
    // The service is set before the ad enters the map, so a thread that finds it there can already
    // report through it.
    ad->SetService(Service());
    {
        std::lock_guard lock(adsLock_);
        ads_[identifier] = ad;
    }
    return ad;
}

std::shared_ptr<WebViewAd> WebViewAdController::FindAd(const std::string& adId) const
{
    std::lock_guard lock(adsLock_);
    auto found = ads_.find(adId);
    return found == ads_.end() ? nullptr : found->second;
}

void WebViewAdController::RemoveAd(const std::string& adId)
{
    std::lock_guard lock(adsLock_);
    ads_.erase(adId);
}

size_t WebViewAdController::LiveAdCount() const
{
    std::lock_guard lock(adsLock_);
    return ads_.size();
}

std::string WebViewAdController::NewIdentifier()
{
    // One generator per thread, so drawing numbers needs no lock.
    static thread_local std::mt19937_64 generator { std::random_device {}() };
    std::uniform_int_distribution<uint32_t> word;
    uint32_t parts[4] = { word(generator), word(generator), word(generator), word(generator) };
    // 32 digits, 4 hyphens and the terminator make 37. A middle word is split in two: 0x1234abcd
    // prints as 1234-abcd.
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%04x%08x", parts[0], parts[1] >> 16, parts[1] & 0xffff,
        parts[2] >> 16, parts[2] & 0xffff, parts[3]);
    return text;
}

} // namespace Tavelund::CrossPromo
