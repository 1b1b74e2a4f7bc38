#pragma once

#include "base/ThreadSafeEvent.h"

#include <functional>
#include <memory>

namespace Pellora::LM {

// The ad units house ads come in; the values are the cross-promotion service's.
enum class HouseAdUnit {
    Banner = 1,
    Interstitial = 2,
    Rewarded = 3,
};

// A house ad as the mechanisms use it: shown, hidden and destroyed by its holder. Its events
// may arrive on any thread.
class IHouseAd {
public:
    virtual ~IHouseAd() = default;

    base::ThreadSafeEvent<> Shown;
    base::ThreadSafeEvent<> Hidden;
    base::ThreadSafeEvent<> ShowFailed;
    base::ThreadSafeEvent<> Clicked;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    // Rewarded house ads: whether the reward is to be granted, read when the ad has hidden.
    virtual bool IsRewarded() const { return false; }
    virtual bool GrantReward() const { return false; }
};

// Where the mechanisms take house ads from: the cross-promotion service's GetAd, connected by
// the host once that service is part of the build. Without a source there are no house ads.
class HouseAds {
public:
    using Source = std::function<std::shared_ptr<IHouseAd>(HouseAdUnit)>;

    static void SetSource(Source source);
    // None when no source is set or it has nothing.
    static std::shared_ptr<IHouseAd> GetAd(HouseAdUnit unit);
};

} // namespace Pellora::LM
