/*
 * Creates banners and routes Java banner events to them. Initialize publishes the instance as the
 * current controller, which the static HandleAdEvent needs to find an ad by its identifier. The
 * supported size is kept apart from any instance, shared by the whole process and guarded by its
 * own mutex.
 */
#include "kit/crosspromo/ads/BannerController.h"

#include "kit/crosspromo/ads/AndroidCallbackHandler.h"
#include "kit/crosspromo/ads/Banner.h"

#include "kit/core/logging/Log.h"

#include <cmath>
#include <mutex>

namespace Tavelund::CrossPromo {

using Logging::Log;

namespace {

std::mutex sizeMutex;
BannerController::Size supportedSize { 0.0f, 0.0f };

} // namespace

void BannerController::Initialize()
{
    CurrentController<BannerController>::Set(std::static_pointer_cast<BannerController>(shared_from_this()));
    // The result is ignored; the call is made so that the default size is filled in.
    GetSupportedBannerSize();
}

void BannerController::Deinitialize()
{
    CurrentController<BannerController>::Clear(this);
}

BannerController::Size BannerController::GetSupportedBannerSize()
{
    std::lock_guard lock(sizeMutex);
    constexpr float tolerance = 1e-5f;
    // A size whose length is almost zero counts as unset. Storing (0, 0) therefore brings back 320
    // by 50 on the next read.
    if (std::hypot(supportedSize.first, supportedSize.second) < tolerance) supportedSize = { 320.0f, 50.0f };
    return supportedSize;
}

void BannerController::SetSupportedBannerSize(Size size)
{
    std::lock_guard lock(sizeMutex);
    supportedSize = size;
}

std::shared_ptr<WebViewAd> BannerController::CreateAd(
    std::string identifier, const AdData& element, DisplayedAdInfo info)
{
    return std::make_shared<Banner>(
        std::move(identifier), element.localHostAssetUrl, element.localContentAssetUrl, std::move(info));
}

void BannerController::HandleAdEvent(const std::string& adId, const std::string& eventId, const std::string& data)
{
    auto controller = CurrentController<BannerController>::Get();
    if (!controller) {
        Log::Error("[CP] Banner event received, but the controller is not set!");
        return;
    }
    const bool known = eventId == "click" || eventId == "hidden" || eventId == "shown" || eventId == "override" ||
        eventId == "unloaded";
    // Checked before the lookup, so an unknown event is logged even when its ad is gone.
    if (!known) {
        Log::Error("[CP] Unrecognized ad event " + eventId + " for banner with id " + adId + " and data: " + data);
        return;
    }
    auto banner = std::static_pointer_cast<Banner>(controller->FindAd(adId));
    // Events for a banner no longer listed are dropped without a log entry.
    if (!banner) return;
    if (eventId == "click") {
        banner->Click();
    } else if (eventId == "hidden") {
        Log::Info("[CP] Banner hidden.");
    } else if (eventId == "shown") {
        banner->OnAdExecuted(ParseEventBool(data));
    } else if (eventId == "override") {
        Log::Warning("[CP] You've shown another banner w/o properly destroying previous banner.");
        // The banner is marked destroyed but stays listed until its own "unloaded" event.
        banner->MarkOverridden();
    } else {
        // Only "unloaded" can get here, because other names were rejected above; a new event name
        // needs both a check and a branch.
        controller->RemoveAd(adId);
    }
}

} // namespace Tavelund::CrossPromo
