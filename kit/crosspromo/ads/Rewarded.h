#pragma once

#include "kit/crosspromo/ads/Interstitial.h"

#include "base/ThreadSafeEvent.h"

#include <atomic>

namespace Tavelund::CrossPromo {

// A rewarded house ad shown by "com.pellora.crosspromotion.WebViewRewarded"; on hiding it tells
// whether the reward is to be granted: GrantReward is set before HiddenWithResult and Hidden.
class Rewarded : public Interstitial {
public:
    static constexpr const char* JavaClassName = "com.pellora.crosspromotion.WebViewRewarded";

    Rewarded(
        std::string identifier, std::string localHostAssetUrl, std::string localContentAssetUrl, DisplayedAdInfo info);

    base::ThreadSafeEvent<bool>& HiddenWithResult() { return hiddenWithResult_; }
    bool GrantReward() const { return grantReward_.load(); }

    void Show() override;
    // HideWithResult(false).
    void Hide() override;
    void HideWithResult(bool grantReward);

private:
    base::ThreadSafeEvent<bool> hiddenWithResult_;
    std::atomic<bool> grantReward_ { false };
};

} // namespace Tavelund::CrossPromo
