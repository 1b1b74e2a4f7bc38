#pragma once

#include "base/Event.h"
#include "kit/ads/mechanisms/HouseAds.h"
#include "platform/engine/objects/Behaviour.h"

#include <memory>

namespace Pellora::LM {
class IAdsProvider;
}

// The one banner at the bottom of the screen: each show is the mediation's banner or a house
// banner, by a rotation counter and a remote-configured interval, refreshed on a real-time
// timer and hidden while a full-screen ad is up.
class BannerMechanism : public engine::Behaviour {
public:
    static BannerMechanism* Instance();
    static bool BannerOnScreen();

    // Raised on the main thread when a house banner reports it is shown.
    base::Event<> BannerShown;

    Pellora::LM::IAdsProvider* AdsProvider() const { return adsProvider_; }
    void SetAdsProvider(Pellora::LM::IAdsProvider* provider);

    void ShowBanner();
    void HideBanner(bool userAction);
    void FullscreenAdShowed();
    void AfterFullscreenAd();
    void CatchBanner();

    int Count() const { return count_; }
    bool IsVexoOnScreen() const { return vexoOnScreen_; }
    bool BannerShouldBeShowed() const { return bannerShouldBeShowed_; }
    bool HasHouseBanner() const { return currentlyDisplayedCrossPromoBanner_ != nullptr; }
    float RefreshTime() const { return refreshTimer_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ReadRefreshTime();
    void ReadInterval();
    void HouseBannerShown();
    engine::Routine QueueRoutine();

    bool bannerOnScreen_ = false;
    bool bannerShouldBeShowed_ = false;
    int count_ = 0;
    int interval_ = 0;
    double timer_ = 0;
    float refreshTimer_ = 0;
    bool timerRunning_ = false;
    double vexoBannerTime_ = 0;
    bool vexoOnScreen_ = false;
    bool interstitialOnScreen_ = false;
    bool bannerQueued_ = false;
    Pellora::LM::IAdsProvider* adsProvider_ = nullptr;
    std::shared_ptr<Pellora::LM::IHouseAd> currentlyDisplayedCrossPromoBanner_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
