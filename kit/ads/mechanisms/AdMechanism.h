#pragma once

#include "kit/ads/mechanisms/HouseAds.h"
#include "kit/core/services/FirebaseEventParameters.h"
#include "platform/engine/objects/Behaviour.h"

#include <functional>
#include <memory>
#include <string>

namespace Tavelund::Firebase {
class IFirebaseRemoteConfigService;
}

namespace Pellora::LM {

class IAdsProvider;

// What the interstitial and rewarded mechanisms share: the interval, cap and "possible first"
// switch read from configuration, the counters, and the one house ad held between shows.
class AdMechanism : public engine::Behaviour {
public:
    struct Keys {
        const char* possibleFirst;
        const char* interval;
        const char* maxNumber;
    };

    AdMechanism(Keys keys, HouseAdUnit unit);
    ~AdMechanism() override;

    void Initialize();
    // Ignored once a provider is set.
    void SetAdsProvider(IAdsProvider* provider);
    IAdsProvider* AdsProvider() const { return adsProvider_; }
    void GetConfiguration(const Tavelund::Firebase::RemoteConfigValues& values);

    int NormalAdsCounter() const { return normalAdsCounter_; }
    int CpInterval() const { return cpInterval_; }
    int CpCounter() const { return cpCounter_; }
    int CpMaxNumber() const { return cpMaxNumber_; }
    bool FirstNonCPFired() const { return firstNonCPFired_; }
    const std::string& LastPlacement() const { return lastPlacement_; }
    bool IsCpAllowed() const { return cpMaxNumber_ < 0 || cpCounter_ < cpMaxNumber_; }
    // Held, or loaded now.
    bool IsCpReady();

protected:
    virtual void SubscribeProvider(IAdsProvider& provider) = 0;
    virtual void OnHouseAdShown() = 0;
    virtual void OnHouseAdHidden() = 0;
    virtual void OnHouseAdShowFailed() = 0;
    virtual void OnHouseAdClicked() = 0;
    // Turns a house ad of this mechanism's unit into the one to hold (rewarded ones only).
    virtual bool Accepts(const IHouseAd&) const { return true; }

    void OnDestroy() override;

    void ReadConfiguration();
    void LoadHouseAd();
    void DestroyHouseAd();
    // Runs `call` at the end of the current frame.
    void AtEndOfFrame(std::function<void()> call);
    // The house turn: `normalAdsCounter` + 1 reached the interval (at least `minimum`), an ad is
    // held or loads and the cap allows it.
    bool IsHouseTurn(int minimum);
    // Shows the held house ad as the next of the cap's count.
    void ShowHouseAd();
    // The fallback after the mediation had nothing: false when no house ad may be shown.
    bool TryHouseFallback();

    int normalAdsCounter_ = 0;
    int cpInterval_ = 0;
    std::shared_ptr<IHouseAd> cpAd_;
    int cpCounter_ = 0;
    int cpMaxNumber_ = -1;
    std::string lastPlacement_;
    bool firstNonCPFired_ = false;
    IAdsProvider* adsProvider_ = nullptr;

private:
    void BindRemoteConfig();
    void UnbindRemoteConfig();
    void SubscribeHouseAd(IHouseAd& ad);
    void UnsubscribeHouseAd(IHouseAd& ad);
    void OnMainThread(void (AdMechanism::*handler)());
    void HouseShown();
    void HouseHidden();
    void HouseShowFailed();
    void HouseClicked();

    Keys keys_;
    HouseAdUnit unit_;
    std::weak_ptr<Tavelund::Firebase::IFirebaseRemoteConfigService> remoteConfig_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Pellora::LM
