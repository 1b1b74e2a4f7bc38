#pragma once

#include "kit/crosspromo/ads/WebViewAdController.h"

#include <memory>
#include <string>

namespace Tavelund::CrossPromo {

class Interstitial;

class InterstitialController : public WebViewAdController {
public:
    AdUnit SupportedAdUnit() const override { return AdUnit::Interstitial; }
    void Initialize() override;
    void Deinitialize() override;

    // The Java listener's entry, on the delivering thread.
    static void HandleAdEvent(const std::string& adId, const std::string& eventId, const std::string& data);

protected:
    std::shared_ptr<WebViewAd> CreateAd(std::string identifier, const AdData& element, DisplayedAdInfo info) final;
    virtual std::shared_ptr<Interstitial> NewAd(std::string identifier, const AdData& element, DisplayedAdInfo info);

    // The event table full-screen ads share; `kind` names the ad in the logs.
    static void Dispatch(const std::shared_ptr<InterstitialController>& controller, const char* kind,
        const std::string& adId, const std::string& eventId, const std::string& data);
};

} // namespace Tavelund::CrossPromo
