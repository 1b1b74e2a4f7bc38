/*
 * Creates full-screen ads and delivers Java events to them. CreateAd obtains the object from the
 * virtual NewAd and attaches the removal callback, so a derived controller changes the ad type
 * without repeating that wiring. HandleAdEvent finds the current controller and leaves the rest to
 * Dispatch, which validates the event, looks up the ad and calls the matching method.
 */
#include "kit/crosspromo/ads/InterstitialController.h"

#include "kit/crosspromo/ads/Interstitial.h"
#include "kit/crosspromo/ads/Rewarded.h"

#include "kit/core/logging/Log.h"

namespace Tavelund::CrossPromo {

using Logging::Log;

void InterstitialController::Initialize()
{
    // Without a current controller, the static event entry has no way to reach the ads and can
    // just log an error.
    CurrentController<InterstitialController>::Set(
        std::static_pointer_cast<InterstitialController>(shared_from_this()));
}

void InterstitialController::Deinitialize()
{
    CurrentController<InterstitialController>::Clear(this);
}

std::shared_ptr<WebViewAd> InterstitialController::CreateAd(
    std::string identifier, const AdData& element, DisplayedAdInfo info)
{
    auto ad = NewAd(std::move(identifier), element, std::move(info));
    // Ads that are never shown would otherwise stay in the map for good.
    std::weak_ptr<InterstitialController> weak = std::static_pointer_cast<InterstitialController>(shared_from_this());
    // A weak pointer avoids a cycle in which the controller holds the ad and the ad's callback
    // holds the controller. If the controller is gone, there is nothing to remove.
    ad->SetOnDestroyed([weak](const std::string& adId) {
        if (auto self = weak.lock()) self->RemoveAd(adId);
    });
    return ad;
}

std::shared_ptr<Interstitial> InterstitialController::NewAd(
    std::string identifier, const AdData& element, DisplayedAdInfo info)
{
    return std::make_shared<Interstitial>(
        std::move(identifier), element.localHostAssetUrl, element.localContentAssetUrl, std::move(info));
}

void InterstitialController::HandleAdEvent(const std::string& adId, const std::string& eventId, const std::string& data)
{
    auto controller = CurrentController<InterstitialController>::Get();
    if (!controller) {
        Log::Error("[CP] Interstitial event received, but the controller is not set!");
        return;
    }
    Dispatch(controller, "interstitial", adId, eventId, data);
}

void InterstitialController::Dispatch(const std::shared_ptr<InterstitialController>& controller, const char* kind,
    const std::string& adId, const std::string& eventId, const std::string& data)
{
    auto rewarded = controller->SupportedAdUnit() == AdUnit::Rewarded;
    // "OnAdHidden" counts as hiding for rewarded ads; for a plain interstitial it is reported as
    // unrecognized.
    const bool hidden = eventId == "hidden" || (rewarded && eventId == "OnAdHidden");
    if (eventId != "click" && eventId != "shown" && !hidden) {
        Log::Error(std::string("[CP] Unrecognized ad event ") + eventId + " for " + kind + " with id " + adId +
            " and data: " + data);
        return;
    }
    // The local shared pointer keeps the ad alive while its own handling removes it from the
    // controller.
    auto ad = std::static_pointer_cast<Interstitial>(controller->FindAd(adId));
    if (!ad) {
        // Picks the article along with the word, so the warning reads "an 'executed' event" for
        // "shown".
        const char* what = eventId == "click" ? "a 'clicked'" : hidden ? "a 'hidden'" : "an 'executed'";
        Log::Warning(std::string("Received ") + what + " event for " + kind + " which is no longer available.");
        return;
    }
    if (eventId == "click") {
        ad->Click();
    } else if (eventId == "shown") {
        ad->OnAdExecuted(ParseEventBool(data));
    } else if (rewarded) {
        // The cast relies on a rewarded controller's NewAd making Rewarded objects. Here the data
        // is the reward flag: "hidden" with "true" becomes HideWithResult(true).
        std::static_pointer_cast<Rewarded>(ad)->HideWithResult(ParseEventBool(data));
    } else {
        ad->OnHidden();
    }
    // Hiding has normally removed the ad already through Forget's callback, so RemoveAd has to
    // accept an identifier that is no longer listed.
    if (hidden) controller->RemoveAd(adId);
}

} // namespace Tavelund::CrossPromo
