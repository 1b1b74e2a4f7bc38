/*
 * Turns the callbacks of the mediation SDK into IAdsProvider events, and ad requests into SDK
 * calls. Initialize hands over segment, consent and user id before it starts the SDK;
 * OnInitializationCompleted then opens the gate that loading and full-screen ads need.
 * Interstitial, rewarded video and banner have separate flags, shared between the request methods
 * and the callbacks, and a five-second limit keeps a missing callback from blocking interstitial
 * or banner requests for good. Impressions with revenue go on to the impression tracker, Firebase
 * and the attribution SDK.
 */
#include "kit/ads/mediation/IronSourceProvider.h"
#include "kit/ads/sdk/KitServices.h"

#include "base/NumberText.h"
#include "kit/ads/impressions/AdImpressionTracker.h"
#include "kit/ads/sdk/Deferred.h"
#include "kit/ads/sdk/LMSDK.h"
#include "kit/core/consent/IConsentService.h"
#include "kit/core/container/Core.h"
#include "kit/core/logging/Log.h"
#include "kit/core/services/IFirebaseService.h"
#include "kit/core/threads/ThreadUtility.h"
#include "platform/engine/loop/Engine.h"
#include "platform/sdk/AttributionSdk.h"

#include <unistd.h>

#include <cmath>

namespace Pellora::LM {

using Tavelund::Core;
using Tavelund::Logging::Log;
using Tavelund::Privacy::ConsentStatus;
using Tavelund::Privacy::ConsentType;
using Tavelund::Privacy::IConsentService;

namespace {

sdk::MediationSdk& MediationAgent()
{
    return sdk::MediationSdk::Agent();
}

// Multiplies physical pages by page size and cuts to whole mebibytes: 1,000,000 pages of 4096
// bytes give "3906". The product is formed in long long because a 32-bit long would overflow.
// sysconf returns -1 on failure, which ends as "0".
std::string SystemMemoryMegabytes()
{
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return "0";
    return std::to_string(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

// Drops hyphens, underscores and spaces, so "my-ad_source 1" becomes "myadsource1".
std::string WithoutSeparators(std::string text)
{
    std::erase_if(text, [](char c) { return c == '-' || c == '_' || c == ' '; });
    return text;
}

} // namespace

IronSourceProvider::~IronSourceProvider() = default;

void IronSourceProvider::OnDestroy()
{
    *alive_ = false;
    // listening_ is set by Initialize, so a provider that was never initialized does not clear a
    // listener it did not set. The SDK and the consent service both hold this object's address,
    // hence both are detached here.
    if (listening_) MediationAgent().SetListener(nullptr);
    if (auto consent = KitService<IConsentService>())
        consent->RemoveConsentStatusChanged(
            IConsentService::StatusChangedHandler::Bind<&IronSourceProvider::OnConsentStatusChanged>(this));
}

void IronSourceProvider::After(double seconds, std::function<void()> call)
{
    StartRoutine(AfterRealSeconds(seconds, std::move(call)));
}

void IronSourceProvider::AtEndOfFrame(std::function<void()> call)
{
    // The qualified name is needed: the member of the same name hides the free function.
    StartRoutine(Pellora::LM::AtEndOfFrame(std::move(call)));
}

// Reads, adds and writes back the stored number; a missing key counts as 0. A negative delta takes
// back an earlier count.
void IronSourceProvider::AddToCounter(const char* key, int delta)
{
    engine::Prefs().SetInt(key, engine::Prefs().GetInt(key, 0) + delta);
}

// Warns and nothing more; the calling methods carry on whatever the consent is.
void IronSourceProvider::CheckConsent() const
{
    auto consent = KitService<IConsentService>();
    if (!consent || consent->GetConsentStatus(ConsentType::AdvertisingIdentifier) != ConsentStatus::Granted)
        Log::Warning("Advertising identifier consent not granted!");
}

// The order matters: segment, listener, consent, user id and metadata are in place before init, so
// the SDK starts with them and its first callbacks find a listener.
void IronSourceProvider::Initialize(bool autoInterstitialCaching)
{
    Log::Info("START Init IronSource");
    interstitialCaching_ = autoInterstitialCaching;
    // Read from the local configuration alone, so remote config cannot change the application key.
    std::string applicationKey = LMSDK::GetLocalParameter("IronSource_id");
    MediationAgent().adQualityInitialize(applicationKey);
    auto& trackerObject = engine::Scenes().CreateObject("AdImpressionTracker", &GetTransform());
    impressionTracker_ = &trackerObject.AddComponent<AdImpressionTracker>();
    impressionTracker_->Initialize();
    SetSegment();
    MediationAgent().setClientSideCallbacks(true);
    MediationAgent().SetListener(this);
    listening_ = true;
    isBannerVisible_ = false;
    bannerShowed_ = false;
    isBannerCaching_ = false;
    // Pushes the value that SetConsent stored earlier; until this call the SDK has not been told
    // of it.
    ChangeConsent(consent_);
    // Privacy-policy answers given later reach the mediation too.
    if (auto consent = KitService<IConsentService>())
        consent->AddConsentStatusChanged(
            IConsentService::StatusChangedHandler::Bind<&IronSourceProvider::OnConsentStatusChanged>(this));
    MediationAgent().setUserId(sdk::AttributionSdk::Agent().getAppsFlyerId());
    // A remote value wins over the local one. The text is upper-cased before the comparison, so
    // "true" and "True" count as well.
    std::string testSuite = LMSDK::GetParameter("IS_TEST_SUITE_ON");
    std::transform(
        testSuite.begin(), testSuite.end(), testSuite.begin(), [](unsigned char c) { return std::toupper(c); });
    if (testSuite == "TRUE") MediationAgent().setMetaData("is_test_suite", "enable");
    MediationAgent().shouldTrackNetworkState(true);
    MediationAgent().init(applicationKey);
    Log::Info("END Init IronSource");
}

// Unknown is skipped, so the last definite answer stays in force; Denied is passed on as false.
void IronSourceProvider::OnConsentStatusChanged(ConsentType type, ConsentStatus status)
{
    if (type == ConsentType::PrivacyPolicy && status != ConsentStatus::Unknown)
        ChangeConsent(status == ConsentStatus::Granted);
}

// Tells the ad-quality part and the mediation the same answer. The "do_not_sell" entry is its
// inverse: consent given sends "false", consent refused sends "true".
void IronSourceProvider::ChangeConsent(bool consent)
{
    consent_ = consent;
    MediationAgent().adQualitySetUserConsent(consent_);
    MediationAgent().setConsent(consent_);
    MediationAgent().setMetaData("do_not_sell", consent_ ? "false" : "true");
}

// Builds the segment from up to three configured name/value pairs, the device memory and the
// stored ad source. It reads parameters through LMSDK, so the configuration must be loaded by
// then.
void IronSourceProvider::SetSegment()
{
    std::map<std::string, std::string> parameters;
    for (const char* slot : { "1", "2", "3" }) {
        std::string name = LMSDK::GetParameter(std::string(CustomSegmentNamePrefix) + slot);
        std::string value = LMSDK::GetParameter(std::string(CustomSegmentValuePrefix) + slot);
        // A slot counts only with both parts filled. Two slots with the same name leave the value
        // of the later one.
        if (!name.empty() && !value.empty()) parameters[name] = value;
    }
    // Written after the custom slots, so a custom entry named "RAMMemory" is overwritten.
    parameters["RAMMemory"] = SystemMemoryMegabytes();
    if (engine::Prefs().HasKey("LMSDK_ad_source"))
        parameters["AdSource"] = WithoutSeparators(engine::Prefs().GetString("LMSDK_ad_source"));
    // The map iterates in key order, so the log text does too, for example
    // "AdSource=organic,RAMMemory=3906".
    std::string text;
    for (const auto& [name, value] : parameters)
        text += (text.empty() ? "" : ",") + name + "=" + value;
    Log::InfoFormat("IronSourceProvider :: onSegmentReceivedEvent :: {0}", text);
    MediationAgent().setSegment(parameters);
}

void IronSourceProvider::OnInitializationCompleted()
{
    Log::Info("IronSourceProvider :: CompleteIronSourceInitialization");
    // Must be set before the load below, which returns at once while the flag is false.
    ironSourceInitialized_ = true;
    // The setting governs this first load only; a closed or failed interstitial is followed by a
    // new load either way.
    if (interstitialCaching_) AtEndOfFrame([this] { LoadInterstitial(); });
}

// The lambda takes a copy of the impression, because the reference need not outlive this callback.
void IronSourceProvider::OnImpressionDataReady(const sdk::MediationImpression& impression)
{
    // Impressions may come from a thread of the mediation: the whole handler runs on the main thread.
    Tavelund::Utility::ThreadUtility::ExecuteOnMainThread([this, alive = std::weak_ptr<bool>(alive_), impression] {
        if (alive.lock()) ImpressionSuccessEvent(impression);
    });
}

void IronSourceProvider::ImpressionSuccessEvent(const sdk::MediationImpression& impressionData)
{
    // Without a revenue figure there is nothing to report to the three receivers.
    if (!impressionData.revenue) return;
    double revenue = *impressionData.revenue;
    // The comparison is exact: only the text "TRUE" turns the tracker off. The two reports below
    // are sent regardless.
    if (LMSDK::GetParameter("LMSDK_DISABLE_SENDING_IMPRESSION_DATA_IS") != "TRUE" && impressionTracker_)
        impressionTracker_->TrackImpression(impressionData.allDataDictionary, AdMediationName, revenue);
    if (auto analytics = KitService<Tavelund::Firebase::IFirebaseService>()) {
        analytics->LogEvent("ad_impression",
            { { "ad_platform", std::string("ironSource") }, { "ad_source", impressionData.adNetwork },
                { "ad_format", impressionData.adUnit }, { "ad_unit_name", impressionData.placement },
                { "currency", std::string("USD") }, { "value", revenue } });
    }
    // The attribution record names the ad unit by instance name, whereas the analytics event above
    // uses the placement.
    sdk::AttributionSdk::Agent().logAdRevenue(impressionData.adNetwork, "ironsource", revenue, "USD",
        { { "ad_format", impressionData.adUnit }, { "ad_unit_name", impressionData.instanceName } });
}

void IronSourceProvider::OnInterstitialReady()
{
    // A successful load ends the run of failures, so the next failure starts again from the
    // shortest delay.
    retryInterstitialAttempt_ = 0;
    whileCachingInterstitial_ = false;
    InterstitialCachedSuccessfulEvent.Raise();
}

// Schedules the next try after 2^(n/2) seconds, n being the failures since the last success: about
// 1.41 s after the first, 2 s after the second, 4 s after the fourth. The caching flag is cleared
// first, otherwise a retry inside the five-second window would be dropped.
void IronSourceProvider::OnInterstitialLoadFailed(const std::string&)
{
    whileCachingInterstitial_ = false;
    InterstitialCachedFailEvent.Raise();
    retryInterstitialAttempt_ += 1;
    After(std::pow(2.0, retryInterstitialAttempt_ / 2.0), [this] { LoadInterstitial(); });
}

void IronSourceProvider::OnInterstitialOpened()
{
    // The callback brings no placement, so the one saved by ShowAdWithLocation is reported.
    InterstitialDisplayEvent.Raise(lastInterstitialPlacement_);
}

void IronSourceProvider::OnInterstitialShowSucceeded()
{
    Log::Info("IronSourceProvider :: OnInterstitialAdShowSucceeded");
}

void IronSourceProvider::OnInterstitialShowFailed(const std::string&)
{
    // Taking and clearing the flag in one step lets a show end once, whether by failure or by
    // close. It is already false when the event runs, so a listener may start another show.
    if (!std::exchange(isAdShow_, false)) return;
    AdFailEvent.Raise();
    LoadInterstitial();
}

void IronSourceProvider::OnInterstitialClosed()
{
    Log::Info("IronSourceProvider :: OnInterstitialAdClosed");
    // Same guard as in the failure callback: a close without a show in progress raises no event
    // and starts no load.
    if (!std::exchange(isAdShow_, false)) return;
    EndOfAdEvent.Raise();
    LoadInterstitial();
}

void IronSourceProvider::OnInterstitialClicked()
{
    Log::Info("IronSourceProvider :: OnInterstitialAdClicked");
    InterstitialClickedEvent.Raise();
}

void IronSourceProvider::OnRewardedOpened()
{
    Log::Info("IronSourceProvider :: RewardedVideoAdOpenedEvent");
    VideoDisplayEvent.Raise(lastRewardedPlacement_);
}

void IronSourceProvider::OnRewardedGranted(const std::string& rewardName)
{
    Log::Info("IronSourceProvider :: RewardedVideoAdRewardedEvent :: " + rewardName);
    // Only noted here; OnRewardedClosed decides the outcome after its delay, and ShowVideo clears
    // the note for the next video.
    wasRewarded_ = true;
}

void IronSourceProvider::OnRewardedClosed()
{
    Log::Info("IronSourceProvider :: RewardedVideoAdClosedEvent");
    // Cleared at once, so IsVideoShowed is already false while the outcome is still pending.
    isVideoShowed_ = false;
    // A grant that arrives within the second after the close still counts.
    After(1.0, [this] {
        if (wasRewarded_) {
            VideoSuccessEvent.Raise();
        } else {
            AddToCounter("lmsdk_canceled_video", 1);
            VideoCanceledEvent.Raise();
        }
    });
}

void IronSourceProvider::OnRewardedShowFailed(const std::string&)
{
    Log::Info("IronSourceProvider :: VideoFailEvent");
    isVideoShowed_ = false;
    // Deferred to the end of the frame, like the failure that ShowVideo reports itself, so
    // listeners see both the same way.
    AtEndOfFrame([this] { VideoFailEvent.Raise(lastRewardedPlacement_); });
    // Takes back the count that ShowVideo added before the SDK refused the show.
    AddToCounter("lmsdk_showed_video", -1);
}

void IronSourceProvider::OnRewardedAvailabilityChanged(bool available)
{
    Log::Info(std::string("IronSourceProvider :: VideoAvailabilityChangedEvent :: ") + (available ? "True" : "False"));
    if (available)
        VideoCachedSuccessfulEvent.Raise();
    else
        VideoCachedFailEvent.Raise();
}

void IronSourceProvider::OnRewardedStarted()
{
    Log::Info("IronSourceProvider :: VideoStartEvent");
}

void IronSourceProvider::OnRewardedEnded()
{
    Log::Info("IronSourceProvider :: VideoEndEvent");
}

void IronSourceProvider::OnBannerLoaded()
{
    // Loading is over either way; whether the banner stays depends on bannerShowed_, which
    // HideBanner may have cleared during the load.
    isBannerCached_ = true;
    isBannerCaching_ = false;
    // One display report per load, and only for a banner that stays on screen.
    if (bannerShowed_) {
        isBannerVisible_ = true;
        BannerShowEvent.Raise();
    } else {
        isBannerVisible_ = false;
        HideBannerAd();
    }
}

void IronSourceProvider::OnBannerLoadFailed(const std::string&)
{
    // The failed banner is destroyed before the next load asks for a new one.
    MediationAgent().destroyBanner();
    isBannerVisible_ = false;
    isBannerCached_ = false;
    isBannerCaching_ = false;
    BannerIsNotShownEvent.Raise();
    // The retry waits for the end of the frame, so that no new load starts from within the failure
    // callback. It repeats as long as the banner is wanted.
    if (bannerShowed_) AtEndOfFrame([this] { LoadBanner(); });
}

void IronSourceProvider::OnBannerClicked()
{
    ClickOnBannerEvent.Raise(AdMediationName);
}

// True while a request is unanswered and younger than ResetAdsCacheTime. A load begun at 100.0 s
// blocks new ones at 104.9 s but not at 105.0 s, so a callback that never comes cannot hold up
// loading.
bool IronSourceProvider::IsInterstitialStillCaching() const
{
    return whileCachingInterstitial_ && engine::Time().RealTime() - lastInterstitialCacheTime_ < ResetAdsCacheTime;
}

bool IronSourceProvider::IsBannerStillCaching() const
{
    return isBannerCaching_ && engine::Time().RealTime() - lastBannerCacheTime_ < ResetAdsCacheTime;
}

// Starts one load unless the SDK is not ready or a recent request is still open. Several paths
// call it freely, such as retry, close and readiness checks, and rely on these guards to avoid
// doubled requests.
void IronSourceProvider::LoadInterstitial()
{
    if (!ironSourceInitialized_) return;
    CheckConsent();
    if (IsInterstitialStillCaching()) return;
    whileCachingInterstitial_ = false;
    Log::Info("IronSourceProvider :: LoadInterstitial");
    GetInterstitialRequestEvent.Raise();
    // Flag and time are set before the SDK call, so a callback that arrives during that call can
    // still clear the flag.
    whileCachingInterstitial_ = true;
    lastInterstitialCacheTime_ = engine::Time().RealTime();
    MediationAgent().loadInterstitial();
}

// More than a query: when nothing is loaded it also starts a load. A capped placement with a
// loaded ad returns false without a load, since that ad can still serve another placement.
bool IronSourceProvider::IsInterstitialReady(const std::string& placement)
{
    if (!ironSourceInitialized_) return false;
    CheckConsent();
    bool ready = MediationAgent().isInterstitialReady();
    if (!MediationAgent().isInterstitialPlacementCapped(placement) && ready) return true;
    if (!ready) LoadInterstitial();
    return false;
}

void IronSourceProvider::ShowAdWithLocation(const std::string& placement)
{
    if (!ironSourceInitialized_) return;
    CheckConsent();
    // One show at a time; a second call before close or failure is dropped without an event.
    if (isAdShow_) return;
    if (MediationAgent().isInterstitialPlacementCapped(placement) || !MediationAgent().isInterstitialReady()) {
        LoadInterstitial();
        return;
    }
    // Placement and flag are stored before the SDK call because the callbacks read them.
    lastInterstitialPlacement_ = placement;
    isAdShow_ = true;
    MediationAgent().showInterstitial(placement);
}

void IronSourceProvider::StartCachingInterstitial()
{
    CheckConsent();
    // Needs no check of its own for initialization, as LoadInterstitial makes it.
    if (!MediationAgent().isInterstitialReady()) LoadInterstitial();
}

bool IronSourceProvider::IsVideoAvailable(const std::string& placement)
{
    if (!ironSourceInitialized_) return false;
    CheckConsent();
    // Unlike the interstitial check this starts no load; availability changes are reported by the
    // SDK's own callback.
    return MediationAgent().isRewardedVideoAvailable() && !MediationAgent().isRewardedVideoPlacementCapped(placement);
}

void IronSourceProvider::ShowVideo(const std::string& placement)
{
    if (!ironSourceInitialized_) return;
    CheckConsent();
    Log::Info("IronSourceProvider :: ShowVideoForCoin :: " + placement);
    // Saved before the availability check, because the failure path reports this placement too.
    lastRewardedPlacement_ = placement;
    if (IsVideoAvailable(placement)) {
        isVideoShowed_ = true;
        GetVideoRequestEvent.Raise();
        // A grant left from the previous video must not count for this one.
        wasRewarded_ = false;
        AddToCounter("lmsdk_showed_video", 1);
        MediationAgent().showRewardedVideo(placement);
        Log::Info("IronSourceProvider :: showRewardedVideo OK");
        return;
    }
    Log::Info("IronSourceProvider :: showRewardedVideo FAIL");
    // No ad was shown, so the counter stays as it is; the caller still gets its answer through the
    // event, after this method has returned.
    AtEndOfFrame([this] { VideoFailEvent.Raise(lastRewardedPlacement_); });
}

void IronSourceProvider::ShowBanner()
{
    CheckConsent();
    if (IsBannerStillCaching()) return;
    isBannerCaching_ = false;
    bannerShowed_ = true;
    // A cached banner is displayed at once; otherwise OnBannerLoaded reports the display when the
    // load ends.
    if (isBannerCached_) {
        isBannerVisible_ = true;
        BannerShowEvent.Raise();
        MediationAgent().displayBanner();
    } else {
        LoadBanner();
    }
}

// Before initialization it checks again every second, and gives up when another path has meanwhile
// cached a banner or begun a load. Afterwards it marks the load as running and asks for a banner
// at the bottom.
void IronSourceProvider::LoadBanner()
{
    if (ironSourceInitialized_) {
        isBannerCaching_ = true;
        isBannerCached_ = false;
        lastBannerCacheTime_ = engine::Time().RealTime();
        MediationAgent().loadBanner("SMART", "BOTTOM");
        return;
    }
    After(1.0, [this] {
        if (!isBannerCached_ && !isBannerCaching_) LoadBanner();
    });
}

void IronSourceProvider::HideBanner()
{
    // A running load cannot show a banner yet, so only the wish is withdrawn; OnBannerLoaded then
    // hides the banner when it arrives.
    if (isBannerCaching_) {
        bannerShowed_ = false;
        return;
    }
    if (isBannerCached_) HideBannerAd();
}

void IronSourceProvider::HideBannerAd()
{
    if (!ironSourceInitialized_) return;
    isBannerVisible_ = false;
    MediationAgent().hideBanner();
    // The event follows at the end of the frame, after the SDK call and the flag change.
    AtEndOfFrame([this] {
        Log::Info("IronSourceProvider OnBannerHide");
        BannerHideEvent.Raise();
    });
}

void IronSourceProvider::OnApplicationPause(bool paused)
{
    MediationAgent().onApplicationPause(paused);
}

} // namespace Pellora::LM
