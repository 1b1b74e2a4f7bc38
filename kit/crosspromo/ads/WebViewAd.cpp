/*
 * Carries the behaviour that web-view ads share: clicks, impressions and the reported outcome of a
 * show. A successful outcome goes from OnAdExecuted through Impress to the Shown event, while a
 * failed one raises ShowFailed alone. Clicks run in a coroutine that raises Clicked at its end.
 * Both routes reach the service through a weak pointer, so SetService has to run before a click or
 * an impression can get there.
 */
#include "kit/crosspromo/ads/WebViewAd.h"

#include "kit/crosspromo/service/CrossPromoService.h"

#include "kit/core/json/Json.h"
#include "kit/core/logging/Exceptions.h"
#include "kit/core/logging/Log.h"

#include <exception>
#include <map>
#include <stdexcept>

namespace Tavelund::CrossPromo {

using Logging::Log;

namespace {

// The unnamed last parameter lives in the coroutine frame and keeps the ad, and with it the event
// behind clicked, alive across the suspension. Clicked is still raised when the service is gone,
// but not when ExecuteClickAsync throws.
base::Task<> ClickThenRaise(std::weak_ptr<CrossPromoService> weak, AdUnit unit, DisplayedAdInfo info,
    IAd::Event* clicked, std::shared_ptr<void>)
{
    try {
        if (auto service = weak.lock()) co_await service->ExecuteClickAsync(unit, info);
        clicked->Raise();
    } catch (const std::exception& error) {
        Log::ErrorFormat("[CP] Exception during click.\n{0}", error.what());
    }
}

} // namespace

WebViewAd::WebViewAd(AdUnit unit, std::string identifier, std::string localHostAssetUrl,
    std::string localContentAssetUrl, DisplayedAdInfo info)
    : unit_(unit),
      identifier_(std::move(identifier)),
      localHostAssetUrl_(std::move(localHostAssetUrl)),
      localContentAssetUrl_(std::move(localContentAssetUrl)),
      currentlyDisplayedAdInfo_(std::move(info))
{
}

bool WebViewAd::CanBeUsed() const
{
    if (!IsDestroyed()) return true;
    Exceptions::Throw(std::logic_error(DisposedMessage));
    return false;
}

std::string WebViewAd::DisplayContent() const
{
    return Serialization::Json::Json::SerializeToString(
        std::map<std::string, std::string> { { "$asset_path_0$", localContentAssetUrl_ } });
}

std::string WebViewAd::LogShow(const char* kind) const
{
    std::string content = DisplayContent();
    Log::Info(std::string("[CP] Show ") + kind + " with id " + identifier_ + ".\nHost asset " + localHostAssetUrl_ +
        "\nContents:" + content);
    return content;
}

void WebViewAd::Click()
{
    // The events live in this object; the chain keeps it alive until Clicked is raised.
    ClickThenRaise(service_, unit_, currentlyDisplayedAdInfo_, &clicked_, weak_from_this().lock());
}

void WebViewAd::Impress()
{
    // The atomic exchange lets one caller through even if two threads arrive together.
    if (impressionTracked_.exchange(true)) return;
    if (auto service = service_.lock()) service->ExecuteImpression(unit_, currentlyDisplayedAdInfo_);
}

void WebViewAd::OnAdExecuted(bool shown)
{
    if (!shown) {
        showFailed_.Raise();
        return;
    }
    // The impression goes out before Shown, so listeners run after it was handed to the service.
    Impress();
    shown_.Raise();
}

} // namespace Tavelund::CrossPromo
