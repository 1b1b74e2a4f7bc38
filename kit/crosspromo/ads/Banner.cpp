/*
 * Drives the Java banner view through static calls. Show registers the shared event handler and
 * passes the ad's identifier along, so that later events can be traced back to this object by
 * BannerController.
 */
#include "kit/crosspromo/ads/Banner.h"

#include "kit/crosspromo/ads/AndroidCallbackHandler.h"
#include "kit/crosspromo/ads/BannerController.h"

#include "kit/core/logging/Log.h"

#include "platform/android/JavaClass.h"

namespace Tavelund::CrossPromo {

Banner::Banner(
    std::string identifier, std::string localHostAssetUrl, std::string localContentAssetUrl, DisplayedAdInfo info)
    : WebViewAd(AdUnit::Banner, std::move(identifier), std::move(localHostAssetUrl), std::move(localContentAssetUrl),
          std::move(info))
{
}

void Banner::Show()
{
    if (!CanBeUsed()) return;
    const std::string content = LogShow("banner");
    android::JavaClass banner(JavaClassName);
    // Registered before the show call, so the listener is in place for its first events.
    banner.CallStatic("SetAdEventListener", AndroidCallbackHandler::Create(&BannerController::HandleAdEvent));
    banner.CallStatic("ShowBanner", Identifier(), LocalHostAssetUrl(), content);
}

void Banner::Hide()
{
    Logging::Log::Info("[CP] Hide banner");
    // Neither this call nor UnloadBanner names an ad; they act on the Java class as a whole.
    android::JavaClass(JavaClassName).CallStatic("HideBanner");
    Hidden().Raise();
}

void Banner::Destroy()
{
    // The controller still lists the banner after this; its entry goes when the "unloaded" event
    // arrives.
    MarkDestroyed();
    android::JavaClass(JavaClassName).CallStatic("UnloadBanner");
}

} // namespace Tavelund::CrossPromo
