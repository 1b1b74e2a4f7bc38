#pragma once

#include "kit/crosspromo/ads/IAd.h"
#include "kit/crosspromo/service/AdUnit.h"
#include "kit/crosspromo/service/DisplayedAdInfo.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace Tavelund::CrossPromo {

class CrossPromoService;

// What banners, interstitials and rewarded ads share: a web view over a local host page
// shown by the Java side, which reports back on a thread of its own.
class WebViewAd : public IAd, public std::enable_shared_from_this<WebViewAd> {
public:
    static constexpr const char* DisposedMessage =
        "This ad is disposed and should no longer be used. Request new ad through the service.";

    WebViewAd(AdUnit unit, std::string identifier, std::string localHostAssetUrl, std::string localContentAssetUrl,
        DisplayedAdInfo info);

    Event& Shown() override { return shown_; }
    Event& Hidden() override { return hidden_; }
    Event& ShowFailed() override { return showFailed_; }
    Event& Clicked() override { return clicked_; }

    // Click chain, then Clicked; fire and forget.
    void Click() override;
    // Reports the impression once per object.
    void Impress() override;

    // The show outcome the Java side reported: true impresses and raises Shown.
    void OnAdExecuted(bool shown);

    const std::string& Identifier() const { return identifier_; }
    const std::string& LocalHostAssetUrl() const { return localHostAssetUrl_; }
    const std::string& LocalContentAssetUrl() const { return localContentAssetUrl_; }
    const DisplayedAdInfo& CurrentlyDisplayedAdInfo() const { return currentlyDisplayedAdInfo_; }
    bool IsDestroyed() const { return isDestroyed_.load(); }

    // Set by the controller that handed the ad out.
    void SetService(std::weak_ptr<CrossPromoService> service) { service_ = std::move(service); }

protected:
    // The disposed check: a destroyed ad reports the error and refuses the operation.
    bool CanBeUsed() const;
    void MarkDestroyed() { isDestroyed_ = true; }
    // {"$asset_path_0$": local content path}.
    std::string DisplayContent() const;
    // Logs the show and returns the display content.
    std::string LogShow(const char* kind) const;

private:
    AdUnit unit_;
    std::string identifier_;
    std::string localHostAssetUrl_;
    std::string localContentAssetUrl_;
    DisplayedAdInfo currentlyDisplayedAdInfo_;
    std::atomic<bool> isDestroyed_ { false };
    std::atomic<bool> impressionTracked_ { false };
    std::weak_ptr<CrossPromoService> service_;
    Event shown_;
    Event hidden_;
    Event showFailed_;
    Event clicked_;
};

} // namespace Tavelund::CrossPromo
