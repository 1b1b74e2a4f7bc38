#pragma once

#include "kit/crosspromo/ads/WebViewAdController.h"

#include <string>
#include <utility>

namespace Tavelund::CrossPromo {

class BannerController : public WebViewAdController {
public:
    using Size = std::pair<float, float>;

    AdUnit SupportedAdUnit() const override { return AdUnit::Banner; }
    void Initialize() override;
    void Deinitialize() override;

    // (320, 50) unless a size was set before.
    static Size GetSupportedBannerSize();
    static void SetSupportedBannerSize(Size size);

    // The Java listener's entry, on the delivering thread.
    static void HandleAdEvent(const std::string& adId, const std::string& eventId, const std::string& data);

protected:
    std::shared_ptr<WebViewAd> CreateAd(std::string identifier, const AdData& element, DisplayedAdInfo info) override;
};

} // namespace Tavelund::CrossPromo
