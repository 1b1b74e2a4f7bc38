/*
 * Counts mediated shows against a remotely set interval to decide when a house ad takes its turn,
 * and holds at most one house ad between shows. The derived classes raise normalAdsCounter_ for
 * mediated shows, while ShowHouseAd resets it and raises the count that the cap limits. Initialize
 * registers handlers bound to this object, and OnDestroy takes them off again. House ad events are
 * moved to the main thread before they reach the derived class's handlers.
 */
#include "kit/ads/mechanisms/AdMechanism.h"
#include "kit/ads/sdk/KitServices.h"

#include "base/NumberText.h"
#include "kit/ads/sdk/Deferred.h"
#include "kit/ads/sdk/LMSDK.h"
#include "kit/core/container/Core.h"
#include "kit/core/services/IFirebaseRemoteConfigService.h"
#include "kit/core/threads/ThreadUtility.h"

namespace Pellora::LM {

using Tavelund::Core;
using Tavelund::Firebase::IFirebaseRemoteConfigService;
using Tavelund::Utility::ThreadUtility;

AdMechanism::AdMechanism(Keys keys, HouseAdUnit unit) : keys_(keys), unit_(unit)
{
}

AdMechanism::~AdMechanism() = default;

void AdMechanism::Initialize()
{
    BindRemoteConfig();
    // The kit may not have built its services yet at the SDK's start: bind again once it has.
    Core::InitializationSucceeded.Add(base::Delegate<void()>::Bind<&AdMechanism::BindRemoteConfig>(this));
    Core::WillDeinitialize.Add(base::Delegate<void()>::Bind<&AdMechanism::DestroyHouseAd>(this));
}

void AdMechanism::OnDestroy()
{
    Core::InitializationSucceeded.Remove(base::Delegate<void()>::Bind<&AdMechanism::BindRemoteConfig>(this));
    Core::WillDeinitialize.Remove(base::Delegate<void()>::Bind<&AdMechanism::DestroyHouseAd>(this));
    UnbindRemoteConfig();
    DestroyHouseAd();
    *alive_ = false;
}

void AdMechanism::BindRemoteConfig()
{
    // This runs from Initialize and again when Core has started, so the earlier binding is removed
    // first and the handler is not added twice.
    UnbindRemoteConfig();
    auto service = KitService<IFirebaseRemoteConfigService>();
    // With no service yet, remoteConfig_ stays empty and the run after Core's start tries again.
    if (!service) return;
    // Values that are already loaded are read now, because their loading event may have been
    // raised before this handler was added.
    if (service->IsRemoteConfigLoaded()) ReadConfiguration();
    service->RemoteConfigLoadingSucceeded().Add(
        base::Delegate<void(const Tavelund::Firebase::RemoteConfigValues&)>::Bind<&AdMechanism::GetConfiguration>(
            this));
    remoteConfig_ = service;
}

void AdMechanism::UnbindRemoteConfig()
{
    if (auto service = remoteConfig_.lock())
        service->RemoteConfigLoadingSucceeded().Remove(
            base::Delegate<void(const Tavelund::Firebase::RemoteConfigValues&)>::Bind<&AdMechanism::GetConfiguration>(
                this));
    remoteConfig_.reset();
}

void AdMechanism::GetConfiguration(const Tavelund::Firebase::RemoteConfigValues&)
{
    ReadConfiguration();
}

void AdMechanism::ReadConfiguration()
{
    // The switch can only be turned on here: any other text leaves the flag as it is, since a show
    // may have set it already.
    if (LMSDK::GetParameter(keys_.possibleFirst) == "TRUE") firstNonCPFired_ = true;
    std::string interval = LMSDK::GetParameter(keys_.interval);
    if (!interval.empty()) {
        auto parsed = base::ParseInt32(interval);
        // An empty parameter keeps the old interval, while text that is not a number gives 0. At 0
        // house ads get no regular turn but still serve as the fallback; below 0 both LoadHouseAd
        // and TryHouseFallback refuse.
        cpInterval_ = parsed.value_or(0);
        if (parsed && cpInterval_ > 0 && !cpAd_ && firstNonCPFired_) LoadHouseAd();
    }
    std::string maxNumber = LMSDK::GetParameter(keys_.maxNumber);
    // Unreadable text becomes -1, which IsCpAllowed takes as no cap; a cap of 0 allows no house
    // ad.
    if (!maxNumber.empty()) cpMaxNumber_ = base::ParseInt32(maxNumber).value_or(-1);
}

void AdMechanism::SetAdsProvider(IAdsProvider* provider)
{
    if (adsProvider_ || !provider) return;
    adsProvider_ = provider;
    SubscribeProvider(*provider);
}

// More than a query: with no ad held, each call asks the source for one.
bool AdMechanism::IsCpReady()
{
    if (!cpAd_) LoadHouseAd();
    return cpAd_ != nullptr;
}

void AdMechanism::LoadHouseAd()
{
    if (cpInterval_ < 0) return;
    auto ad = HouseAds::GetAd(unit_);
    if (ad && !Accepts(*ad)) ad.reset();
    // The handlers come off the old ad before it is replaced. The replacement may be null, so a
    // failed or refused load leaves nothing held.
    if (cpAd_) UnsubscribeHouseAd(*cpAd_);
    cpAd_ = std::move(ad);
    if (cpAd_) SubscribeHouseAd(*cpAd_);
}

void AdMechanism::DestroyHouseAd()
{
    // Moving the pointer out empties cpAd_ first, so a repeated call returns early. Unsubscribing
    // before Destroy keeps events raised by the teardown from coming back here.
    auto ad = std::move(cpAd_);
    if (!ad) return;
    UnsubscribeHouseAd(*ad);
    ad->Destroy();
}

bool AdMechanism::IsHouseTurn(int minimum)
{
    // With an interval of 3, counts 0 and 1 fail the test and count 2 passes (2 + 1 = 3), so two
    // mediated shows are followed by a house ad. If no ad can be shown, the count stays and the
    // next request is a house turn again.
    if (cpInterval_ < minimum || normalAdsCounter_ + 1 < cpInterval_) return false;
    return IsCpReady() && IsCpAllowed();
}

// Needs a held ad, so call it only after IsHouseTurn or IsCpReady has succeeded.
void AdMechanism::ShowHouseAd()
{
    ++cpCounter_;
    normalAdsCounter_ = 0;
    cpAd_->Show();
}

bool AdMechanism::TryHouseFallback()
{
    if (cpInterval_ < 0 || !IsCpReady() || !IsCpAllowed()) return false;
    ShowHouseAd();
    return true;
}

void AdMechanism::AtEndOfFrame(std::function<void()> call)
{
    StartRoutine(Pellora::LM::AtEndOfFrame(std::move(call)));
}

// House ads report from the Java side: every handler goes to the main thread first, and is
// dropped when the mechanism has gone by then.
void AdMechanism::OnMainThread(void (AdMechanism::*handler)())
{
    ThreadUtility::ExecuteOnMainThread([this, alive = std::weak_ptr<bool>(alive_), handler] {
        if (alive.lock()) (this->*handler)();
    });
}

void AdMechanism::HouseShown()
{
    OnMainThread(&AdMechanism::OnHouseAdShown);
}
void AdMechanism::HouseHidden()
{
    OnMainThread(&AdMechanism::OnHouseAdHidden);
}
void AdMechanism::HouseShowFailed()
{
    OnMainThread(&AdMechanism::OnHouseAdShowFailed);
}
void AdMechanism::HouseClicked()
{
    OnMainThread(&AdMechanism::OnHouseAdClicked);
}

void AdMechanism::SubscribeHouseAd(IHouseAd& ad)
{
    ad.Shown.Add(base::Delegate<void()>::Bind<&AdMechanism::HouseShown>(this));
    ad.Hidden.Add(base::Delegate<void()>::Bind<&AdMechanism::HouseHidden>(this));
    ad.ShowFailed.Add(base::Delegate<void()>::Bind<&AdMechanism::HouseShowFailed>(this));
    ad.Clicked.Add(base::Delegate<void()>::Bind<&AdMechanism::HouseClicked>(this));
}

// Must mirror SubscribeHouseAd, naming the same events and methods, or a released ad would go on
// calling this object.
void AdMechanism::UnsubscribeHouseAd(IHouseAd& ad)
{
    ad.Shown.Remove(base::Delegate<void()>::Bind<&AdMechanism::HouseShown>(this));
    ad.Hidden.Remove(base::Delegate<void()>::Bind<&AdMechanism::HouseHidden>(this));
    ad.ShowFailed.Remove(base::Delegate<void()>::Bind<&AdMechanism::HouseShowFailed>(this));
    ad.Clicked.Remove(base::Delegate<void()>::Bind<&AdMechanism::HouseClicked>(this));
}

} // namespace Pellora::LM
