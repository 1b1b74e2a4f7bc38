#pragma once

#include "kit/crosspromo/ads/AndroidCallbackHandler.h"
#include "kit/crosspromo/ads/WebViewAd.h"

#include <functional>

namespace Tavelund::CrossPromo {

// A full-screen house ad shown by "com.pellora.crosspromotion.WebViewInterstitial".
class Interstitial : public WebViewAd {
public:
    static constexpr const char* JavaClassName = "com.pellora.crosspromotion.WebViewInterstitial";

    Interstitial(
        std::string identifier, std::string localHostAssetUrl, std::string localContentAssetUrl, DisplayedAdInfo info);

    void Show() override;
    // Raises Hidden and marks the ad destroyed; no Java call.
    void Hide() override;
    void Destroy() override;

    // The Java side closed the ad.
    void OnHidden();

    // Called once when the ad is destroyed, so its controller forgets it.
    void SetOnDestroyed(std::function<void(const std::string&)> onDestroyed) { onDestroyed_ = std::move(onDestroyed); }

protected:
    Interstitial(AdUnit unit, std::string identifier, std::string localHostAssetUrl, std::string localContentAssetUrl,
        DisplayedAdInfo info);

    void ShowFullscreen(
        const char* javaClass, const char* showMethod, const char* kind, AndroidCallbackHandler::Callback handler);
    void Forget();

private:
    std::function<void(const std::string&)> onDestroyed_;
};

} // namespace Tavelund::CrossPromo
