#pragma once

namespace Pellora::LM {

// Connects the mechanisms' house ads to the cross-promotion service: each ad the service hands
// out is wrapped as an IHouseAd. Without a running service there are no house ads.
class CrossPromoHouseAds {
public:
    static void Connect();
};

} // namespace Pellora::LM
