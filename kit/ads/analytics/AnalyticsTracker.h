#pragma once

#include "kit/ads/mediation/AdType.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/net/HttpClient.h"

#include <memory>
#include <string>

namespace Pellora::LM {

// Turns ad displays, fills and failures into analytics events; a failure counts only when the
// connectivity probe answers, so a missing network is not blamed on the ads.
class AnalyticsTracker : public engine::Behaviour {
public:
    ~AnalyticsTracker() override;

    void TrackDisplay(AdType adType, const std::string& placement);
    void TrackFill(AdType adType);
    void TrackAdFail(AdType adType, const std::string& placement);
    void TrackNoTablet();
    bool IsLimitedAdTracking() const { return false; }

    // Diagonal of at least 7 inches; a display without metrics is no tablet.
    static bool IsTablet();

private:
    engine::Routine TrackAdFailCoroutine(AdType adType, std::string placement);

    std::unique_ptr<net::HttpClient> client_;
};

} // namespace Pellora::LM
