/*
 * Shows full-screen ads and ends their life once they are hidden or destroyed. Show goes through
 * ShowFullscreen, which derived ads reuse with their own Java class, method and handler. Hide,
 * Destroy and OnHidden all finish in Forget, which marks the ad and notifies its controller.
 */
#include "kit/crosspromo/ads/Interstitial.h"

#include "kit/crosspromo/ads/AndroidCallbackHandler.h"
#include "kit/crosspromo/ads/InterstitialController.h"

#include "kit/core/logging/Log.h"

#include "platform/android/JavaClass.h"

#include <exception>

namespace Tavelund::CrossPromo {

Interstitial::Interstitial(
    std::string identifier, std::string localHostAssetUrl, std::string localContentAssetUrl, DisplayedAdInfo info)
    : Interstitial(AdUnit::Interstitial, std::move(identifier), std::move(localHostAssetUrl),
          std::move(localContentAssetUrl), std::move(info))
{
}

// Lets a derived ad pass its own ad unit while sharing the rest of the setup.
Interstitial::Interstitial(AdUnit unit, std::string identifier, std::string localHostAssetUrl,
    std::string localContentAssetUrl, DisplayedAdInfo info)
    : WebViewAd(
          unit, std::move(identifier), std::move(localHostAssetUrl), std::move(localContentAssetUrl), std::move(info))
{
}

void Interstitial::Show()
{
    ShowFullscreen(JavaClassName, "ShowInterstitial", "interstitial", &InterstitialController::HandleAdEvent);
}

void Interstitial::ShowFullscreen(
    const char* javaClass, const char* showMethod, const char* kind, AndroidCallbackHandler::Callback handler)
{
    // The show runs detached from its caller: its errors end here.
    try {
        // An ad that can no longer be used returns quietly, with no Java call and no event.
        if (!CanBeUsed()) return;
        const std::string content = LogShow(kind);
        android::JavaClass ad(javaClass);
        ad.CallStatic(showMethod, Identifier(), LocalHostAssetUrl(), content);
        ad.CallStatic("SetAdEventListener", AndroidCallbackHandler::Create(handler));
    } catch (const std::exception& error) {
        // Standard exceptions are logged and go no further, so the caller cannot tell from Show
        // that it failed.
        Logging::Log::ErrorFormat("[CP] Could not show {0} {1}.\n{2}", kind, Identifier(), error.what());
    }
}

void Interstitial::Hide()
{
    // Raised before Forget, so handlers run while the ad is not yet marked destroyed by this call.
    Hidden().Raise();
    Forget();
}

void Interstitial::Destroy()
{
    Forget();
}

// Follows the same steps as Hide, but starts from the Java "hidden" event.
void Interstitial::OnHidden()
{
    Hidden().Raise();
    Forget();
}

void Interstitial::Forget()
{
    MarkDestroyed();
    // The callback may be unset. When the controller set it, this drops the controller's entry, so
    // the caller must hold its own reference to the ad.
    if (onDestroyed_) onDestroyed_(Identifier());
}

} // namespace Tavelund::CrossPromo
