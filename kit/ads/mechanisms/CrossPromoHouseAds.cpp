/*
 * Adapts the cross-promotion service's ads to IHouseAd, so that the mechanisms need not know the
 * service. Connect installs a source that looks up the running service on each request and wraps
 * the ad it returns. The wrapper passes calls down to that ad and raises its own events when the
 * ad's events fire.
 */
#include "kit/ads/mechanisms/CrossPromoHouseAds.h"

#include <array>
#include <memory>
#include <utility>

#include "kit/ads/mechanisms/HouseAds.h"
#include "kit/crosspromo/ads/IAd.h"
#include "kit/crosspromo/ads/Rewarded.h"
#include "kit/crosspromo/service/CrossPromoService.h"

namespace Pellora::LM {

namespace {

using Tavelund::CrossPromo::AdUnit;
using Tavelund::CrossPromo::CrossPromoService;
using Tavelund::CrossPromo::IAd;
using Tavelund::CrossPromo::Rewarded;

class CrossPromoHouseAd : public IHouseAd {
public:
    // The ad must not be null, as Relays dereferences it. The cast gives null for an ad that is
    // not a Rewarded, and both reward queries then answer false.
    explicit CrossPromoHouseAd(std::shared_ptr<IAd> ad)
        : ad_(std::move(ad)), rewarded_(std::dynamic_pointer_cast<Rewarded>(ad_))
    {
        for (auto& [theirs, handler] : Relays())
            *theirs += handler;
    }

    ~CrossPromoHouseAd() override
    {
        // The wrapped ad is shared and may outlive the wrapper, so its events must let go of this
        // object.
        for (auto& [theirs, handler] : Relays())
            *theirs -= handler;
    }

    void Show() override { ad_->Show(); }
    void Hide() override { ad_->Hide(); }
    void Destroy() override { ad_->Destroy(); }
    bool IsRewarded() const override { return rewarded_ != nullptr; }
    bool GrantReward() const override { return rewarded_ && rewarded_->GrantReward(); }

private:
    using Relay = std::pair<IAd::Event*, base::Delegate<void()>>;

    // One table serves both constructor and destructor, so what is added is also what is removed.
    std::array<Relay, 4> Relays()
    {
        using Handler = base::Delegate<void()>;
        return { {
            { &ad_->Shown(), Handler::Bind<&CrossPromoHouseAd::OnShown>(this) },
            { &ad_->Hidden(), Handler::Bind<&CrossPromoHouseAd::OnHidden>(this) },
            { &ad_->ShowFailed(), Handler::Bind<&CrossPromoHouseAd::OnShowFailed>(this) },
            { &ad_->Clicked(), Handler::Bind<&CrossPromoHouseAd::OnClicked>(this) },
        } };
    }

    void OnShown() { Shown.Raise(); }
    void OnHidden() { Hidden.Raise(); }
    void OnShowFailed() { ShowFailed.Raise(); }
    void OnClicked() { Clicked.Raise(); }

    std::shared_ptr<IAd> ad_;
    std::shared_ptr<Rewarded> rewarded_;
};

} // namespace

void CrossPromoHouseAds::Connect()
{
    HouseAds::SetSource([](HouseAdUnit unit) -> std::shared_ptr<IHouseAd> {
        auto service = CrossPromoService::Running();
        if (!service) return nullptr;
        // The cast relies on both enums giving the units the same values.
        auto ad = service->GetAd(static_cast<AdUnit>(unit));
        if (!ad) return nullptr;
        return std::make_shared<CrossPromoHouseAd>(std::move(ad));
    });
}

} // namespace Pellora::LM
