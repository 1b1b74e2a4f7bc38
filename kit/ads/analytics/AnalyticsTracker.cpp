/*
 * Logs ad events to the Firebase service, which is looked up at each use and skipped when absent.
 * Banners are left out of the display, fill and failure events. A failure takes a longer path: a
 * routine probes the network first and logs ad_fail only after a good answer.
 */
#include "kit/ads/analytics/AnalyticsTracker.h"
#include "kit/ads/sdk/KitServices.h"

#include "kit/ads/sdk/AdsEndpoints.h"
#include "kit/ads/sdk/AdsHttp.h"
#include "kit/core/container/Core.h"
#include "kit/core/services/IFirebaseService.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/ui/Screen.h"

#include <cmath>

namespace Pellora::LM {

using Tavelund::Core;
using Tavelund::Firebase::IFirebaseService;

namespace {

std::shared_ptr<IFirebaseService> Analytics()
{
    return KitService<IFirebaseService>();
}

} // namespace

AnalyticsTracker::~AnalyticsTracker() = default;

void AnalyticsTracker::TrackDisplay(AdType adType, const std::string& placement)
{
    auto analytics = Analytics();
    if (adType == AdType::banner || !analytics) return;
    analytics->LogEvent("ad", { { "ad_type", ToString(adType) }, { "ad_location", placement } });
    // A rewarded display is logged twice, as a general ad and as a video.
    if (adType == AdType::rewarded) analytics->LogEvent("ad_video", { { "ad_location", placement } });
}

void AnalyticsTracker::TrackFill(AdType adType)
{
    auto analytics = Analytics();
    if (adType == AdType::banner || !analytics) return;
    analytics->LogEvent("ad_fill", { { "ad_type", ToString(adType) } });
}

void AnalyticsTracker::TrackAdFail(AdType adType, const std::string& placement)
{
    if (adType == AdType::banner) return;
    StartRoutine(TrackAdFailCoroutine(adType, placement));
}

// Placement is taken by value, because the routine outlives the call and a reference to the
// caller's string could dangle after a co_await.
engine::Routine AnalyticsTracker::TrackAdFailCoroutine(AdType adType, std::string placement)
{
    co_await engine::EndOfFrame {};
    // Made at the first failure and kept for later probes.
    if (!client_) client_ = std::make_unique<net::HttpClient>(AdsEndpoints::ClientSettings());
    net::HttpRequest request;
    request.url = AdsEndpoints::ConnectivityProbe();
    auto pending = SendRequest(*client_, std::move(request));
    // The acquire load keeps the reads of the response from moving ahead of the done flag.
    engine::WaitUntil answered([pending] { return pending->done.load(std::memory_order_acquire); });
    co_await answered;
    const auto& response = pending->response;
    // Status 0 means no HTTP answer came. A 204 passes, while a 404 counts as no connection.
    if (response.error != net::TransportError::None || response.status >= 400 || response.status == 0) {
        engine::Console::Warning("No internet connection");
        co_return;
    }
    // Looked up after the wait, as the service may have changed meanwhile.
    if (auto analytics = Analytics())
        analytics->LogEvent("ad_fail", { { "ad_type", ToString(adType) }, { "ad_location", placement } });
}

bool AnalyticsTracker::IsTablet()
{
    double dpi = engine::Screen::Dpi();
    // The negated test also turns away NaN, which a plain dpi <= 0 would let through.
    if (!(dpi > 0.0)) return false;
    // 1200 by 1920 pixels at 320 dpi are 3.75 by 6 inches, a diagonal of about 7.08, so a tablet.
    double height = engine::Screen::Height() / dpi;
    double width = engine::Screen::Width() / dpi;
    // Seven inches measured through pixels and dots per inch may come out a hair short.
    return std::sqrt(height * height + width * width) >= 7.0 - 1e-9;
}

void AnalyticsTracker::TrackNoTablet()
{
    // A display without metrics counts as no tablet here, so it does log the event.
    if (IsTablet()) return;
    if (auto analytics = Analytics()) analytics->LogEventOnce("no_tablet");
}

} // namespace Pellora::LM
