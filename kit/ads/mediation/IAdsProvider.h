/*
 * Puts an abstract boundary between the ad mechanisms and a mediation SDK. Requests and readiness
 * queries go in through the virtual methods, and outcomes come back later through the event
 * members. Listeners should subscribe before Initialize, so that early results are not missed.
 */
#pragma once

#include "base/Event.h"

#include <string>

namespace Pellora::LM {

// The mediation adapter as the mechanisms see it. Its events are raised on the main thread.
class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;

    base::Event<> AdFailEvent;
    base::Event<> EndOfAdEvent;
    base::Event<> InterstitialCachedSuccessfulEvent;
    base::Event<> InterstitialCachedFailEvent;
    // Carries the placement passed to the show call.
    base::Event<const std::string&> InterstitialDisplayEvent;
    base::Event<> InterstitialClickedEvent;
    base::Event<> GetInterstitialRequestEvent;
    base::Event<> VideoCachedSuccessfulEvent;
    base::Event<> VideoCachedFailEvent;
    base::Event<const std::string&> VideoDisplayEvent;
    base::Event<> VideoSuccessEvent;
    base::Event<const std::string&> VideoFailEvent;
    base::Event<> VideoCanceledEvent;
    base::Event<> VideoClickEvent;
    base::Event<> GetVideoRequestEvent;
    base::Event<> BannerShowEvent;
    base::Event<> BannerHideEvent;
    base::Event<> BannerIsNotShownEvent;
    // IronSourceProvider passes its mediation name here, not a placement.
    base::Event<const std::string&> ClickOnBannerEvent;

    virtual void Initialize(bool autoInterstitialCaching) = 0;
    // IronSourceProvider only stores this value and applies it in Initialize, so it has to be set
    // first.
    virtual void SetConsent(bool hasConsent) = 0;
    virtual void StartCachingInterstitial() = 0;
    virtual bool IsInterstitialReady(const std::string& placement) = 0;
    virtual void ShowAdWithLocation(const std::string& placement) = 0;
    virtual bool IsVideoAvailable(const std::string& placement) = 0;
    virtual bool IsVideoShowed() = 0;
    virtual void ShowVideo(const std::string& placement) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

} // namespace Pellora::LM
