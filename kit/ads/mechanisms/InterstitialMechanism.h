#pragma once

#include "base/Event.h"
#include "kit/ads/mechanisms/AdMechanism.h"

namespace Pellora::LM {

// Chooses for each interstitial the game asks for between the mediation's and a house ad, by
// the remote-configured interval and cap, with house ads as the fallback.
class InterstitialMechanism : public AdMechanism {
public:
    InterstitialMechanism();

    base::Event<> InterstitialCloseEvent;
    base::Event<const std::string&> InterstitialDisplayEvent;
    base::Event<> InterstitialClickEvent;
    base::Event<> InterstitialFailEvent;

    bool IsInterstitialReady(const std::string& placement);
    void ShowInterstitial(const std::string& placement);
    void StartCachingInterstitial();
    bool IsCpInterstitialReady() { return IsCpReady(); }
    bool IsCpInterstitialAllowed() const { return IsCpAllowed(); }

protected:
    void SubscribeProvider(IAdsProvider& provider) override;
    void OnHouseAdShown() override;
    void OnHouseAdHidden() override;
    void OnHouseAdShowFailed() override;
    void OnHouseAdClicked() override;

private:
    void OnEndOfAd();
    void OnClicked();
    void OnDisplayed(const std::string& placement);
    void OnFailed();
    void Fail();

    bool showBannerAgain_ = false;
};

} // namespace Pellora::LM
