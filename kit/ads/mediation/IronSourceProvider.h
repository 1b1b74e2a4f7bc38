/*
 * Declares the engine component that stands between the mechanisms and the mediation SDK. It is
 * used through IAdsProvider from one side and called back by the SDK through the privately
 * inherited listener from the other. The flags and times below are the link between the two: a
 * request method sets them, and a later callback reads or clears them. SetConsent comes before
 * Initialize, and ads load only after the SDK reports its start.
 */
#pragma once

#include "kit/ads/mediation/IAdsProvider.h"
#include "kit/core/consent/ConsentStatus.h"
#include "kit/core/consent/ConsentType.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/sdk/MediationSdk.h"

#include <functional>
#include <memory>
#include <string>

namespace Pellora::LM {

class AdImpressionTracker;

// The adapter over the ad-mediation SDK: starts it with the application key, keeps one
// interstitial loading with a growing retry delay, reports rewarded success or cancel one
// second after the close, shows the bottom banner, and hands every paid impression on.
class IronSourceProvider : public engine::Behaviour, public IAdsProvider, private sdk::MediationListener {
public:
    // A slot number from 1 to 3 is appended to each prefix, giving for instance
    // "ironsource_custom_segment_name_1".
    static constexpr const char* CustomSegmentNamePrefix = "ironsource_custom_segment_name_";
    static constexpr const char* CustomSegmentValuePrefix = "ironsource_custom_segment_value_";
    static constexpr const char* AdMediationName = "IronSource";
    // Seconds after which an unanswered load no longer blocks a new one.
    static constexpr float ResetAdsCacheTime = 5.0f;

    ~IronSourceProvider() override;

    void Initialize(bool autoInterstitialCaching) override;
    // Stores the answer without telling the SDK; Initialize passes it on. Once running,
    // ChangeConsent is the call that reaches the SDK.
    void SetConsent(bool hasConsent) override { consent_ = hasConsent; }
    void StartCachingInterstitial() override;
    bool IsInterstitialReady(const std::string& placement) override;
    void ShowAdWithLocation(const std::string& placement) override;
    bool IsVideoAvailable(const std::string& placement) override;
    bool IsVideoShowed() override { return isVideoShowed_; }
    void ShowVideo(const std::string& placement) override;
    void ShowBanner() override;
    void HideBanner() override;

    void ImpressionSuccessEvent(const sdk::MediationImpression& impressionData);
    void ChangeConsent(bool consent);
    void LoadInterstitial();
    void LoadBanner();
    void HideBannerAd();
    // Needs both flags: a new load clears the cached flag even while the visible flag is still
    // set.
    bool IsBannerShowed() const { return isBannerVisible_ && isBannerCached_; }
    bool IsAdShowed() const { return isAdShow_; }
    bool IsInterstitialStillCaching() const;
    bool IsBannerStillCaching() const;

    // Null until Initialize has created the tracker.
    AdImpressionTracker* ImpressionTracker() const { return impressionTracker_; }
    // The count of failed loads since the last success, not a time.
    float RetryInterstitialAttempt() const { return retryInterstitialAttempt_; }
    bool IronSourceInitialized() const { return ironSourceInitialized_; }

protected:
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnInitializationCompleted() override;
    void OnImpressionDataReady(const sdk::MediationImpression& impression) override;
    void OnInterstitialReady() override;
    void OnInterstitialLoadFailed(const std::string& error) override;
    void OnInterstitialOpened() override;
    void OnInterstitialShowSucceeded() override;
    void OnInterstitialShowFailed(const std::string& error) override;
    void OnInterstitialClosed() override;
    void OnInterstitialClicked() override;
    void OnRewardedOpened() override;
    void OnRewardedGranted(const std::string& rewardName) override;
    void OnRewardedClosed() override;
    void OnRewardedShowFailed(const std::string& error) override;
    void OnRewardedAvailabilityChanged(bool available) override;
    void OnRewardedStarted() override;
    void OnRewardedEnded() override;
    void OnBannerLoaded() override;
    void OnBannerLoadFailed(const std::string& error) override;
    void OnBannerClicked() override;

    void SetSegment();
    void CheckConsent() const;
    void OnConsentStatusChanged(Tavelund::Privacy::ConsentType type, Tavelund::Privacy::ConsentStatus status);
    void After(double seconds, std::function<void()> call);
    void AtEndOfFrame(std::function<void()> call);
    static void AddToCounter(const char* key, int delta);

    // Set by the reward callback, cleared when the next video is shown.
    bool wasRewarded_ = false;
    bool isVideoShowed_ = false;
    bool isBannerVisible_ = false;
    bool isBannerCached_ = false;
    // Whether a banner is wanted; isBannerVisible_ tells whether one is taken to be on screen.
    bool bannerShowed_ = false;
    bool isBannerCaching_ = false;
    bool interstitialCaching_ = false;
    bool consent_ = false;
    // True from the show request until the first close or failure callback.
    bool isAdShow_ = false;
    // Meaningful together with lastInterstitialCacheTime_: after ResetAdsCacheTime a set flag is
    // ignored.
    bool whileCachingInterstitial_ = false;
    double lastInterstitialCacheTime_ = 0;
    double lastBannerCacheTime_ = 0;
    // Kept because the opened and failed callbacks do not name the placement.
    std::string lastInterstitialPlacement_;
    std::string lastRewardedPlacement_;
    // Not owned: the component belongs to a child object created in Initialize.
    AdImpressionTracker* impressionTracker_ = nullptr;
    float retryInterstitialAttempt_ = 0;
    // Turns true in the SDK's completion callback, not at the end of Initialize.
    bool ironSourceInitialized_ = false;
    bool listening_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Pellora::LM
