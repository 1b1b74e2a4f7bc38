#pragma once

#include "base/Task.h"
#include "base/ThreadSafeEvent.h"
#include "kit/ads/sdk/AdsDictionary.h"
#include "platform/engine/objects/Behaviour.h"

#include <map>
#include <memory>
#include <string>

namespace Pellora::LM {

class AnalyticsTracker;
class AppsFlyerProvider;
class IAdsProvider;
class InterstitialMechanism;
class RewardedMechanism;

// The ads SDK's facade: static operations and events through which the game reaches banners,
// interstitials and rewarded videos, and the component on the persistent root object "LMSDK"
// that starts attribution and mediation once consent and the configured waits allow.
// Main thread only, except adding and removing event listeners.
class LMSDK : public engine::Behaviour {
public:
    static constexpr const char* UndefinedConsentMessage = "Consent is undefined! Configure the Consent Config Node.";

    static void StartLMSDK();
    // None once destroyed; otherwise starts the SDK when needed.
    static LMSDK* Instance();
    static bool InitializationComplete();

    static bool IsInterstitialReady(const std::string& placement);
    static bool IsRewardedReady(const std::string& placement, bool withCP);
    static bool IsRewardedShowed();
    static void ShowInterstitial(const std::string& placement);
    static void ShowRewarded(const std::string& placement);
    static void ShowBanner();
    static void HideBanner();
    static void StartCachingInterstitial();

    // The remote value when it is not empty, otherwise the local property list's.
    static std::string GetParameter(const std::string& key);
    static std::string GetLocalParameter(const std::string& key);
    static std::string GetRemoteParameter(const std::string& key);

    static void SetCustomUserId(const std::string& id);
    static bool HasConversionData();
    static std::string GetAppId();
    static std::string GetDeviceRegion();
    static void ShowFPSCounter(float x, float y);
    static void HideFPSCounter();
    static base::Task<> ShowConsent();
    static void SetReviewMode(bool reviewMode);
    static void TrackNoRewardedVideo(const std::string& placement);
    static void ShowWifiSettings();

    static base::ThreadSafeEvent<> VideoSuccessEvent;
    static base::ThreadSafeEvent<> VideoFailEvent;
    static base::ThreadSafeEvent<> VideoCancelEvent;
    static base::ThreadSafeEvent<> VideoDisplayEvent;
    static base::ThreadSafeEvent<> VideoClickEvent;
    static base::ThreadSafeEvent<> InterstitialCloseEvent;
    static base::ThreadSafeEvent<> InterstitialDisplayEvent;
    static base::ThreadSafeEvent<> InterstitialClickEvent;
    static base::ThreadSafeEvent<> InterstitialFailEvent;
    static base::ThreadSafeEvent<> InitializationStartEvent;
    static base::ThreadSafeEvent<const AdsDictionary&> ReceivedConversionData;
    static base::ThreadSafeEvent<> BannerDisplayEvent;
    static base::ThreadSafeEvent<> BackFromBackgroundEvent;
    static base::ThreadSafeEvent<> FbInitComplete;

    // Tests only: drops every listener of the static events and forgets the current engine's
    // SDK (a run's instance and flags otherwise live as long as its engine).
    static void ResetForTests();

    LMSDK();
    ~LMSDK() override;

    bool IsFirstSession() const;
    IAdsProvider* AdsProvider() const;
    AppsFlyerProvider* Attribution() const;
    InterstitialMechanism* Interstitials() const;
    RewardedMechanism* Rewarded() const;
    AnalyticsTracker* Tracker() const;

protected:
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    struct State;
    std::unique_ptr<State> state_;

    friend struct LMSDKAccess;
};

} // namespace Pellora::LM
