#pragma once

#include "kit/crosspromo/ads/WebViewAd.h"

namespace Tavelund::CrossPromo {

// A house banner shown by "com.pellora.crosspromotion.WebViewBanner". Its "hidden" event from
// the Java side raises nothing: only Hide raises Hidden.
class Banner : public WebViewAd {
public:
    static constexpr const char* JavaClassName = "com.pellora.crosspromotion.WebViewBanner";

    Banner(
        std::string identifier, std::string localHostAssetUrl, std::string localContentAssetUrl, DisplayedAdInfo info);

    void Show() override;
    void Hide() override;
    void Destroy() override;

    // The Java side showed another banner over this one.
    void MarkOverridden() { MarkDestroyed(); }
};

} // namespace Tavelund::CrossPromo
