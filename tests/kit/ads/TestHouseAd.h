#pragma once

#include "kit/ads/mechanisms/HouseAds.h"

#include <memory>
#include <vector>

namespace ads_test {

// A house ad that records its calls; the test raises its events.
class TestHouseAd : public Pellora::LM::IHouseAd {
public:
    explicit TestHouseAd(Pellora::LM::HouseAdUnit unit) : unit(unit) { }

    void Show() override { ++shows; }
    void Hide() override { ++hides; }
    void Destroy() override { destroyed = true; }
    bool IsRewarded() const override { return unit == Pellora::LM::HouseAdUnit::Rewarded; }
    bool GrantReward() const override { return grant; }

    Pellora::LM::HouseAdUnit unit;
    int shows = 0;
    int hides = 0;
    bool destroyed = false;
    bool grant = true;
};

// Hands out house ads while `available`, and keeps every one it made.
struct TestHouseAdSource {
    bool available = true;
    std::vector<std::shared_ptr<TestHouseAd>> made;

    void Install()
    {
        Pellora::LM::HouseAds::SetSource(
            [this](Pellora::LM::HouseAdUnit unit) -> std::shared_ptr<Pellora::LM::IHouseAd> {
                if (!available) return nullptr;
                made.push_back(std::make_shared<TestHouseAd>(unit));
                return made.back();
            });
    }
    static void Uninstall() { Pellora::LM::HouseAds::SetSource({}); }

    // The one shown and not yet hidden or destroyed.
    std::shared_ptr<TestHouseAd> OnScreen() const
    {
        for (const auto& ad : made) {
            if (ad->shows > ad->hides && !ad->destroyed) return ad;
        }
        return nullptr;
    }
    int Shows() const
    {
        int total = 0;
        for (const auto& ad : made)
            total += ad->shows;
        return total;
    }
};

} // namespace ads_test
