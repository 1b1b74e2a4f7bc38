/*
 * Runs the ads SDK as one engine component behind static calls. StartLMSDK builds the root object
 * and its children, and kit initialization then hooks consent, remote config and the social SDK.
 * CheckAndInitProviders is the gate: it runs again at consent changes, starts attribution first,
 * then ads, which may also wait for remote config, a deep link or conversion data. InitAds creates
 * the mediation provider and wires its events before starting it. The static calls go through the
 * live component and do nothing, or return false or empty, when there is none.
 */
#include "kit/ads/sdk/LMSDK.h"
#include "kit/ads/sdk/KitServices.h"

#include "base/NumberText.h"
#include "kit/ads/analytics/AnalyticsTracker.h"
#include "kit/ads/analytics/DeviceRegionMechanism.h"
#include "kit/ads/analytics/FPSCounter.h"
#include "kit/ads/analytics/TesterGUI.h"
#include "kit/ads/analytics/WhitelistMechanism.h"
#include "kit/ads/attribution/AppsFlyerProvider.h"
#include "kit/ads/mechanisms/BannerMechanism.h"
#include "kit/ads/mechanisms/InterstitialMechanism.h"
#include "kit/ads/mechanisms/RewardedMechanism.h"
#include "kit/ads/mediation/IronSourceProvider.h"
#include "kit/ads/sdk/LMCoreModules.h"
#include "kit/ads/sdk/LMSDKVersion.h"
#include "kit/ads/sdk/PropertyList.h"
#include "kit/ads/social/FacebookService.h"
#include "kit/core/consent/IConsentService.h"
#include "kit/core/container/Core.h"
#include "kit/core/logging/Log.h"
#include "kit/core/services/IFirebaseCrashlyticsService.h"
#include "kit/core/services/IFirebaseRemoteConfigService.h"
#include "platform/android/JavaClass.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/loop/PerEngine.h"
#include "platform/sdk/SdkJavaUtils.h"

#include <algorithm>

namespace Pellora::LM {

using Tavelund::Core;
using Tavelund::Firebase::IFirebaseCrashlyticsService;
using Tavelund::Firebase::IFirebaseRemoteConfigService;
using Tavelund::Firebase::RemoteConfigValues;
using Tavelund::Logging::Log;
using Tavelund::Privacy::ConsentStatus;
using Tavelund::Privacy::ConsentType;
using Tavelund::Privacy::IConsentService;

// The public events are static, so subscriptions do not depend on the component: a host may
// subscribe before the SDK starts, and they remain after it is destroyed.
base::ThreadSafeEvent<> LMSDK::VideoSuccessEvent;
base::ThreadSafeEvent<> LMSDK::VideoFailEvent;
base::ThreadSafeEvent<> LMSDK::VideoCancelEvent;
base::ThreadSafeEvent<> LMSDK::VideoDisplayEvent;
base::ThreadSafeEvent<> LMSDK::VideoClickEvent;
base::ThreadSafeEvent<> LMSDK::InterstitialCloseEvent;
base::ThreadSafeEvent<> LMSDK::InterstitialDisplayEvent;
base::ThreadSafeEvent<> LMSDK::InterstitialClickEvent;
base::ThreadSafeEvent<> LMSDK::InterstitialFailEvent;
base::ThreadSafeEvent<> LMSDK::InitializationStartEvent;
base::ThreadSafeEvent<const AdsDictionary&> LMSDK::ReceivedConversionData;
base::ThreadSafeEvent<> LMSDK::BannerDisplayEvent;
base::ThreadSafeEvent<> LMSDK::BackFromBackgroundEvent;
base::ThreadSafeEvent<> LMSDK::FbInitComplete;

namespace {

// Seconds, used when the configuration gives no usable wait time.
constexpr double DefaultDeepLinkWait = 6.0;

// The static state of one run: it lives with the engine, so a new engine starts a new SDK.
struct SdkRun {
    // The live component, or null before the start and after destruction.
    LMSDK* instance = nullptr;
    // Stays set after destruction, so that a late call does not create a second SDK in the same
    // engine.
    bool wasDestroyed = false;
    // Set when InitAds begins to start the provider; it does not mean that the mediation has
    // answered.
    bool initializationComplete = false;
};

// May return null, which callers read as an SDK that has not been started.
SdkRun* CurrentRun()
{
    return engine::PerEngine<SdkRun>::Find();
}

using Placed = base::Delegate<void(const std::string&)>;

// Takes the fields by value because it adds the step name to them.
void Trace(std::string_view step, nlohmann::json fields = nlohmann::json::object())
{
    fields["step"] = step;
    engine::Trace::Emit("lmsdk", fields);
}

// Creates an object below the parent and puts one component on it. The name matters: the banner
// mechanism and the tester display are later looked up by it to avoid duplicates.
template<class T> T& AddChild(engine::Object& parent, const char* name)
{
    auto& object = engine::Scenes().CreateObject(name, &parent.GetTransform());
    return object.AddComponent<T>();
}

std::shared_ptr<IFirebaseRemoteConfigService> RemoteConfig()
{
    return KitService<IFirebaseRemoteConfigService>();
}

} // namespace

// The component's own state and the handlers it binds to the kit's and its children's events.
struct LMSDK::State {
    // Stays valid because the owner holds this state in a unique_ptr and so outlives it.
    LMSDK& owner;
    bool isPaused = false;
    // The local property list, loaded once at the start.
    PropertyList::Values configuration;
    // Null until InitAds creates the provider.
    IAdsProvider* adsProvider = nullptr;
    // Doubles as the sign that attribution has started; the ads wait for it.
    engine::Ref<AppsFlyerProvider> appsFlyer;
    engine::Ref<AnalyticsTracker> analyticsTracker;
    engine::Ref<WhitelistMechanism> whitelistMechanism;
    engine::Ref<DeviceRegionMechanism> deviceRegionMechanism;
    bool isFirstSession = false;
    bool shouldWaitForAttPopup = false;
    // Kept so that an id set before attribution exists can be applied when it starts.
    std::string customUserId;
    // Set when the wait before the ads begins, long before an ad can load; it keeps a second wait
    // from starting.
    bool adsInitialized = false;
    engine::Ref<InterstitialMechanism> interstitialMechanism;
    engine::Ref<RewardedMechanism> rewardedMechanism;
    engine::Ref<engine::Object> fpsCounterGO;
    bool reviewPopupShowed = false;
    bool waitingForFetch = false;
    // The weak pointers do not keep the kit's services alive. Locking one tells whether the
    // service still exists to unsubscribe from, and for the waiters also whether a subscription
    // was already made.
    std::weak_ptr<IConsentService> consent;
    std::weak_ptr<IFirebaseRemoteConfigService> fetchWaiter;
    std::weak_ptr<IFirebaseRemoteConfigService> testerWaiter;
    std::weak_ptr<IFirebaseRemoteConfigService> initializedWaiter;
    std::weak_ptr<Tavelund::Facebook::FacebookService> social;

    explicit State(LMSDK& owner) : owner(owner) { }

    // A missing key gives an empty text, so comparisons with "TRUE" treat it as switched off.
    std::string Local(const std::string& key) const
    {
        auto found = configuration.find(key);
        return found == configuration.end() ? std::string() : found->second;
    }

    bool CheckIfIdfaReady() const
    {
        if (!shouldWaitForAttPopup) return true;
        auto service = consent.lock();
        auto status = service ? service->GetConsentStatus(ConsentType::AdvertisingIdentifier) : ConsentStatus::Unknown;
        return status != ConsentStatus::Unknown;
    }

    // Runs once directly if the kit was ready before the SDK, and again at later kit
    // initializations, so each step has to tolerate repetition.
    void OnCoreInitialization()
    {
        Log::Info("LMSDK :: OnCoreInitialization");
        if (auto service = KitService<IConsentService>()) {
            // Removing first keeps a single subscription when the kit initializes again with the
            // same service.
            service->RemoveConsentStatusChanged(
                IConsentService::StatusChangedHandler::Bind<&State::OnConsentStatusChanged>(this));
            service->AddConsentStatusChanged(
                IConsentService::StatusChangedHandler::Bind<&State::OnConsentStatusChanged>(this));
            // Must be stored before CheckAndInitProviders below, which reads the service from
            // here.
            consent = service;
        } else {
            Log::Error("LMSDK :: OnCoreInitialization :: no consent service; attribution and ads wait for one");
        }
        if (auto remote = RemoteConfig()) {
            // A service that is ready raises no further initialized event, so the fetch starts
            // directly; otherwise the handler waits for that event, added once per service.
            if (remote->IsRemoteConfigInitialized()) {
                Log::Info("LMSDK :: OnCoreInitialization :: IsRemoteConfigInitialized");
                FetchRemoteConfig();
            } else if (!initializedWaiter.lock()) {
                remote->FirebaseRemoteConfigInitializedSuccessful().Add(
                    base::Delegate<void()>::Bind<&State::FetchRemoteConfig>(this));
                initializedWaiter = remote;
            }
        }
        if (auto crashlytics = KitService<IFirebaseCrashlyticsService>()) {
            crashlytics->SetCustomKey("LMSDK Version", std::string(LMSDKVersion::Version));
            for (const auto& [module, text] : LMCoreModules::Modules())
                crashlytics->SetCustomKey(module, text);
        }
        // Called directly as well, since answers given in an earlier session may bring no change
        // event.
        CheckAndInitProviders();
        InitTesterGUI();
        HookSocialSdk();
    }

    // Also used by Unsubscribe, so it must work when no consent service was found or it has gone.
    void OnCoreDeinitialization()
    {
        if (auto service = consent.lock())
            service->RemoveConsentStatusChanged(
                IConsentService::StatusChangedHandler::Bind<&State::OnConsentStatusChanged>(this));
    }

    // Called directly or as the initialized handler. It unsubscribes first, so one initialization
    // leads to one fetch from here.
    void FetchRemoteConfig()
    {
        if (auto waiter = initializedWaiter.lock())
            waiter->FirebaseRemoteConfigInitializedSuccessful().Remove(
                base::Delegate<void()>::Bind<&State::FetchRemoteConfig>(this));
        initializedWaiter.reset();
        Log::Info("LMSDK :: OnFirebaseRemoteConfigInitializedSuccessfulEvent");
        Log::Info("LMSDK :: FetchRemoteConfig");
        if (auto remote = RemoteConfig()) remote->FetchRemoteConfig();
    }

    void InitTesterGUI()
    {
        auto remote = RemoteConfig();
        // One subscription is enough; the tester display needs the outcome of a single load.
        if (!remote || testerWaiter.lock()) return;
        remote->RemoteConfigLoadingSucceeded().Add(
            IFirebaseRemoteConfigService::LoadedHandler::Bind<&State::OnTesterConfigLoaded>(this));
        remote->RemoteConfigLoadingFailed().Add(base::Delegate<void()>::Bind<&State::UnhookTesterGUI>(this));
        testerWaiter = remote;
    }

    // Also serves as the handler for a failed load, when there is no remote value to act on.
    void UnhookTesterGUI()
    {
        if (auto remote = testerWaiter.lock()) {
            remote->RemoteConfigLoadingSucceeded().Remove(
                IFirebaseRemoteConfigService::LoadedHandler::Bind<&State::OnTesterConfigLoaded>(this));
            remote->RemoteConfigLoadingFailed().Remove(base::Delegate<void()>::Bind<&State::UnhookTesterGUI>(this));
        }
    }

    void OnTesterConfigLoaded(const RemoteConfigValues&)
    {
        UnhookTesterGUI();
        // The parameter is read after the load, so a remote value can turn the display on. The
        // lookup by name prevents a second one.
        if (GetParameter("TESTER_GUI_ON") == "TRUE" && !engine::Scenes().FindObject("TesterGUI"))
            AddChild<TesterGUI>(owner.GetObject(), "TesterGUI");
    }

    // Brings FbInitComplete to listeners in both orders: raised at once if the social SDK is
    // already up, otherwise after its own event. Without the service it is only logged.
    void HookSocialSdk()
    {
        auto service = KitService<Tavelund::Facebook::FacebookService>();
        if (!service) {
            Log::Error("LMSDK :: OnCoreInitialization :: no social SDK service; FbInitComplete is not raised");
            return;
        }
        if (service->IsSdkInitialized()) {
            FbInitComplete.Raise();
            return;
        }
        if (!social.lock()) {
            service->SdkInitialized.Add(base::Delegate<void()>::Bind<&State::OnSocialSdkInitialized>(this));
            social = service;
        }
    }

    // Unsubscribes before raising, so this hook reports one initialization.
    void OnSocialSdkInitialized()
    {
        if (auto service = social.lock())
            service->SdkInitialized.Remove(base::Delegate<void()>::Bind<&State::OnSocialSdkInitialized>(this));
        social.reset();
        FbInitComplete.Raise();
    }

    // The arguments are ignored because the gate reads the current status of every kind it needs
    // from the service.
    void OnConsentStatusChanged(ConsentType, ConsentStatus) { CheckAndInitProviders(); }

    // Safe to repeat: each part checks whether its work is already done and moves on as far as the
    // present answers allow. A first call with Analytics still Unknown creates just the banner
    // mechanism; the call after the answer starts attribution and goes on to the ads.
    void CheckAndInitProviders()
    {
        auto service = consent.lock();
        if (!service) {
            Log::Error("LMSDK :: CheckAndInitProviders :: no consent service; attribution and ads are not started");
        } else if (service->GetConsentStatus(ConsentType::Analytics) != ConsentStatus::Unknown && !appsFlyer &&
            CheckIfIdfaReady()) {
            InitAppsFlyer(*service);
        }
        // Independent of consent, so ShowBanner finds a mechanism even before there is a provider.
        if (!engine::Scenes().FindObject("BannerMechanism")) {
            auto& banner = AddChild<BannerMechanism>(owner.GetObject(), "BannerMechanism");
            banner.BannerShown.Add(base::Delegate<void()>::Bind<&State::RaiseBannerDisplay>(this));
        }
        // The attribution object may have been created a few lines above, so one call can start
        // both.
        if (!adsInitialized && appsFlyer && CheckIfIdfaReady()) {
            auto remote = RemoteConfig();
            // With the setting on, the ads wait until remote values are loaded, so that the
            // provider reads them at its start. Without a remote config service there is nothing
            // to wait for.
            if (Local("initialize_after_remote_config") == "TRUE" && remote && !remote->IsRemoteConfigLoaded()) {
                if (!waitingForFetch) {
                    // Both outcomes are hooked, since a failed load must not keep the ads from
                    // starting.
                    remote->RemoteConfigLoadingSucceeded().Add(
                        IFirebaseRemoteConfigService::LoadedHandler::Bind<&State::WaitForFetchSuccessfulConfig>(this));
                    remote->RemoteConfigLoadingFailed().Add(
                        base::Delegate<void()>::Bind<&State::WaitForFetchFailConfig>(this));
                    fetchWaiter = remote;
                    // Stops further consent changes from subscribing a second time.
                    waitingForFetch = true;
                }
            } else {
                StartWait();
            }
        }
        if (analyticsTracker) analyticsTracker->TrackNoTablet();
    }

    // The order matters: the reference is stored and the listener added before Initialize, so
    // early conversion data is not lost, and consent is set before the SDK starts.
    void InitAppsFlyer(IConsentService& service)
    {
        Trace("attribution.start");
        auto& provider = AddChild<AppsFlyerProvider>(owner.GetObject(), "AppsFlyerProvider");
        appsFlyer = &provider;
        provider.ReceivedConversionData.Add(base::Delegate<void()>::Bind<&State::OnReceivedConversionData>(this));
        provider.SetConsent(service.GetConsentStatus(ConsentType::Analytics) == ConsentStatus::Granted);
        provider.Initialize(Local("AppsFlyer_appId"), Local("AppsFlyer_devKey"));
        // Applies an id that SetCustomUserId received before this object existed.
        if (!customUserId.empty()) provider.SetCustomUserId(customUserId);
    }

    // Harmless without a subscription: the weak pointer is then empty and nothing is removed.
    void StopWaitingForFetch()
    {
        if (auto remote = fetchWaiter.lock()) {
            remote->RemoteConfigLoadingSucceeded().Remove(
                IFirebaseRemoteConfigService::LoadedHandler::Bind<&State::WaitForFetchSuccessfulConfig>(this));
            remote->RemoteConfigLoadingFailed().Remove(
                base::Delegate<void()>::Bind<&State::WaitForFetchFailConfig>(this));
        }
        fetchWaiter.reset();
    }

    void WaitForFetchSuccessfulConfig(const RemoteConfigValues&)
    {
        StopWaitingForFetch();
        StartWait();
    }

    // A failed load leads to the same start; parameters then come from the local list.
    void WaitForFetchFailConfig()
    {
        StopWaitingForFetch();
        StartWait();
    }

    // A last guard for the load handlers, which can arrive when the ads are already under way.
    void StartWait()
    {
        if (adsInitialized) return;
        owner.StartRoutine(WaitBeforeInitAdsProvider());
    }

    // Accepts two spellings of the key, "deeplink_wait_time" first. "3.5" gives 3.5 and "0" gives
    // no wait, while a negative number, unreadable text or a missing key gives 6 seconds.
    double DeepLinkWaitTime() const
    {
        const char* key = configuration.contains("deeplink_wait_time") ? "deeplink_wait_time"
            : configuration.contains("deepling_wait_time")             ? "deepling_wait_time"
                                                                       : nullptr;
        if (!key) return DefaultDeepLinkWait;
        auto parsed = base::ParseDouble(Local(key));
        return parsed && *parsed >= 0 ? *parsed : DefaultDeepLinkWait;
    }

    // The timed wait applies to the first session alone; later sessions skip it even with the
    // setting on.
    bool ShouldWaitBeforeIS() const { return isFirstSession && Local("wait_for_deeplink") == "TRUE"; }

    // Runs the waits in turn: end of frame, then the deep-link time, then conversion data. In a
    // first session with "wait_for_deeplink" on and no time configured, the ads start after 6
    // seconds if the data has come by then, otherwise when it comes.
    engine::Routine WaitBeforeInitAdsProvider()
    {
        // Set before the first co_await, so consent changes during the waits start no second
        // routine.
        adsInitialized = true;
        co_await engine::EndOfFrame {};
        if (ShouldWaitBeforeIS()) {
            Trace("ads.deeplinkWait", { { "seconds", DeepLinkWaitTime() } });
            co_await engine::WaitRealSeconds(DeepLinkWaitTime());
        }
        // Checked in every session, unlike the timed wait above.
        if (Local("wait_for_deeplink") == "TRUE" && appsFlyer && !appsFlyer->HasConversionData()) {
            Trace("ads.conversionWait");
            // From here the arrival of the data starts the ads, through the event instead of this
            // routine.
            appsFlyer->ReceivedConversionData.Add(base::Delegate<void()>::Bind<&State::InitAds>(this));
            co_return;
        }
        InitAds();
    }

    // Starts the mediation once per run. It is reached either from the end of the wait or as the
    // conversion-data handler.
    void InitAds()
    {
        // Removed on both paths; when the routine called directly, there is simply no such
        // subscription.
        if (appsFlyer) appsFlyer->ReceivedConversionData.Remove(base::Delegate<void()>::Bind<&State::InitAds>(this));
        auto service = consent.lock();
        // The flag lives in the run record, so a repeated call ends here. Without a consent
        // service the ads are not started, as the consent below could not be read.
        if (!service || engine::PerEngine<SdkRun>::Get().initializationComplete) return;
        // Set before the event, so listeners already see InitializationComplete as true, though
        // AdsProvider is still null at that moment.
        engine::PerEngine<SdkRun>::Get().initializationComplete = true;
        Trace("ads.initializationStart");
        InitializationStartEvent.Raise();
        bool manual = Local("manual_interstitial_caching") == "TRUE";
        auto& provider = AddChild<IronSourceProvider>(owner.GetObject(), "IronSourceProvider");
        adsProvider = &provider;
        // Consent, event wiring and the mechanisms' provider all come before Initialize, so that
        // nothing raised during the start is missed.
        provider.SetConsent(service->GetConsentStatus(ConsentType::PrivacyPolicy) == ConsentStatus::Granted);
        SetAdEvents(provider);
        if (auto* banner = BannerMechanism::Instance())
            banner->SetAdsProvider(&provider);
        else
            Log::Error("LMSDK :: InitAds :: no banner mechanism; banners are not shown");
        interstitialMechanism->SetAdsProvider(&provider);
        rewardedMechanism->SetAdsProvider(&provider);
        // The argument asks for automatic caching, hence the negation:
        // "manual_interstitial_caching" set to "TRUE" passes false, and the first load is left to
        // StartCachingInterstitial or a readiness check.
        provider.Initialize(!manual);
    }

    // Listens to the mechanisms for full-screen ads and to the provider itself for banners. The
    // analytics tracker and the public events are fed from these handlers.
    void SetAdEvents(IAdsProvider& provider)
    {
        auto& interstitial = *interstitialMechanism;
        interstitial.InterstitialCloseEvent.Add(base::Delegate<void()>::Bind<&State::RaiseInterstitialClose>(this));
        interstitial.InterstitialDisplayEvent.Add(Placed::Bind<&State::OnInterstitialDisplay>(this));
        interstitial.InterstitialClickEvent.Add(base::Delegate<void()>::Bind<&State::RaiseInterstitialClick>(this));
        interstitial.InterstitialFailEvent.Add(base::Delegate<void()>::Bind<&State::RaiseInterstitialFail>(this));
        auto& rewarded = *rewardedMechanism;
        rewarded.VideoCachedSuccessfulEvent.Add(base::Delegate<void()>::Bind<&State::OnVideoCached>(this));
        rewarded.VideoCanceledEvent.Add(base::Delegate<void()>::Bind<&State::OnVideoCanceled>(this));
        rewarded.VideoClickEvent.Add(base::Delegate<void()>::Bind<&State::RaiseVideoClick>(this));
        rewarded.VideoSuccessEvent.Add(base::Delegate<void()>::Bind<&State::RaiseVideoSuccess>(this));
        rewarded.VideoFailEvent.Add(Placed::Bind<&State::OnVideoFail>(this));
        rewarded.VideoDisplayEvent.Add(Placed::Bind<&State::OnVideoDisplay>(this));
        // BannerDisplayEvent has two sources: this handler, which also tracks the display, and the
        // mechanism's BannerShown, which only raises it.
        provider.BannerShowEvent.Add(base::Delegate<void()>::Bind<&State::OnProviderBannerShow>(this));
    }

    // Writes the trace entry first, so it stands before whatever the listeners do.
    static void Raise(const char* name, base::ThreadSafeEvent<>& event)
    {
        engine::Trace::Emit("lmsdk.event", { { "event", name } });
        event.Raise();
    }

    void RaiseInterstitialClose() { Raise("InterstitialCloseEvent", InterstitialCloseEvent); }
    void RaiseInterstitialClick() { Raise("InterstitialClickEvent", InterstitialClickEvent); }
    void RaiseInterstitialFail() { Raise("InterstitialFailEvent", InterstitialFailEvent); }
    void RaiseVideoClick() { Raise("VideoClickEvent", VideoClickEvent); }
    void RaiseVideoSuccess() { Raise("VideoSuccessEvent", VideoSuccessEvent); }
    void RaiseBannerDisplay() { Raise("BannerDisplayEvent", BannerDisplayEvent); }

    void OnInterstitialDisplay(const std::string& placement)
    {
        // Tracked before the public event, so a listener's own reaction comes after the record.
        if (analyticsTracker) analyticsTracker->TrackDisplay(AdType::interstitial, placement);
        Raise("InterstitialDisplayEvent", InterstitialDisplayEvent);
    }

    void OnVideoCached()
    {
        if (analyticsTracker) analyticsTracker->TrackFill(AdType::rewarded);
    }

    void OnVideoCanceled()
    {
        Raise("VideoCancelEvent", VideoCancelEvent);
        if (analyticsTracker) analyticsTracker->TrackFill(AdType::rewarded);
    }

    void OnVideoFail(const std::string& placement)
    {
        if (analyticsTracker) analyticsTracker->TrackAdFail(AdType::rewarded, placement);
        Raise("VideoFailEvent", VideoFailEvent);
    }

    void OnVideoDisplay(const std::string& placement)
    {
        if (analyticsTracker) analyticsTracker->TrackDisplay(AdType::rewarded, placement);
        Raise("VideoDisplayEvent", VideoDisplayEvent);
    }

    void OnProviderBannerShow()
    {
        // The provider's banner event has no placement, so an empty one is recorded.
        if (analyticsTracker) analyticsTracker->TrackDisplay(AdType::banner, "");
        RaiseBannerDisplay();
    }

    void OnReceivedConversionData()
    {
        // Passes the data on only if the provider really holds some, as the event it reacts to
        // carries none.
        if (appsFlyer && appsFlyer->ConversionData()) ReceivedConversionData.Raise(*appsFlyer->ConversionData());
    }

    // Removes the handlers bound to this state, which is about to be destroyed. The kit's static
    // events and services can outlive it and would otherwise call into freed memory. Services that
    // are already gone are skipped through the weak pointers.
    void Unsubscribe()
    {
        Core::InitializationSucceeded.Remove(base::Delegate<void()>::Bind<&State::OnCoreInitialization>(this));
        Core::WillDeinitialize.Remove(base::Delegate<void()>::Bind<&State::OnCoreDeinitialization>(this));
        OnCoreDeinitialization();
        StopWaitingForFetch();
        UnhookTesterGUI();
        if (auto waiter = initializedWaiter.lock())
            waiter->FirebaseRemoteConfigInitializedSuccessful().Remove(
                base::Delegate<void()>::Bind<&State::FetchRemoteConfig>(this));
        if (auto service = social.lock())
            service->SdkInitialized.Remove(base::Delegate<void()>::Bind<&State::OnSocialSdkInitialized>(this));
    }
};

// Defined here, as State is complete only in this file.
LMSDK::LMSDK() : state_(std::make_unique<State>(*this))
{
}

// Out of line for the same reason: unique_ptr needs the complete State to delete it.
LMSDK::~LMSDK() = default;

// Creates the component and its children, once per engine. The mechanisms and the tracker must
// exist before the kit hook runs, because that hook can lead on to InitAds, which uses them
// without a check.
void LMSDK::StartLMSDK()
{
    // Without a running engine there is nowhere to create objects, so the call does nothing.
    if (!engine::Engine::TryCurrent()) return;
    SdkRun& run = engine::PerEngine<SdkRun>::Get();
    // Also refuses a restart after destruction, for instance from a call made while the engine
    // shuts down.
    if (run.wasDestroyed || run.instance) return;
    auto& root = engine::Scenes().CreateObject("LMSDK");
    auto& sdk = root.AddComponent<LMSDK>();
    // Recorded before the children are created, so parameter lookups during their start reach this
    // component.
    run.instance = &sdk;
    // Keeps the root and its children alive when scenes change.
    engine::DontDestroyOnLoad(root);
    Trace("start");
    State& state = *sdk.state_;
    // Loaded before the children are initialized, so local parameters are available to them.
    state.configuration = PropertyList::LoadConfiguration();
    state.interstitialMechanism = &AddChild<InterstitialMechanism>(root, "InterstitialMechanism");
    state.interstitialMechanism->Initialize();
    state.rewardedMechanism = &AddChild<RewardedMechanism>(root, "RewardedMechanism");
    state.rewardedMechanism->Initialize();
    // A missing key reads as 1, which marks the first session; 0 is stored at once, so the next
    // start is no longer the first.
    if (engine::Prefs().GetInt("LMSDK_FIRST_SESSION", 1) == 1) {
        state.isFirstSession = true;
        engine::Prefs().SetInt("LMSDK_FIRST_SESSION", 0);
    }
    state.whitelistMechanism = &AddChild<WhitelistMechanism>(root, "WhitelistMechanism");
    state.whitelistMechanism->Initialize();
    state.deviceRegionMechanism = &AddChild<DeviceRegionMechanism>(root, "DeviceRegionMechanism");
    state.analyticsTracker = &AddChild<AnalyticsTracker>(root, "AnalyticsTracker");
    // If the kit is already initialized its event has passed, so the handler is called by hand.
    // The subscription below covers a kit that starts later or starts again.
    if (KitInitialized()) state.OnCoreInitialization();
    Core::InitializationSucceeded.Add(base::Delegate<void()>::Bind<&State::OnCoreInitialization>(&state));
    Core::WillDeinitialize.Add(base::Delegate<void()>::Bind<&State::OnCoreDeinitialization>(&state));
}

// Starts the SDK on demand, and returns null once it has been destroyed or when no engine runs.
LMSDK* LMSDK::Instance()
{
    if (SdkRun* run = CurrentRun(); run && run->wasDestroyed) return nullptr;
    StartLMSDK();
    // Looked up again because the start may just have created the record.
    SdkRun* run = CurrentRun();
    return run ? run->instance : nullptr;
}

bool LMSDK::InitializationComplete()
{
    SdkRun* run = CurrentRun();
    return run && run->initializationComplete;
}

// Clears the run record and the listeners of the public events. The component itself is not
// destroyed, so a test has to remove it separately.
void LMSDK::ResetForTests()
{
    if (SdkRun* run = CurrentRun()) *run = {};
    for (auto* event : { &VideoSuccessEvent, &VideoFailEvent, &VideoCancelEvent, &VideoDisplayEvent, &VideoClickEvent,
             &InterstitialCloseEvent, &InterstitialDisplayEvent, &InterstitialClickEvent, &InterstitialFailEvent,
             &InitializationStartEvent, &BannerDisplayEvent, &BackFromBackgroundEvent, &FbInitComplete })
        event->Clear();
    ReceivedConversionData.Clear();
}

void LMSDK::OnDestroy()
{
    if (SdkRun* run = CurrentRun()) {
        // Set before unsubscribing, so static calls made from here on no longer find the
        // component.
        run->wasDestroyed = true;
        if (run->instance == this) run->instance = nullptr;
    }
    state_->Unsubscribe();
}

void LMSDK::OnApplicationPause(bool paused)
{
    // Raised only on the change from paused to running; a first report of "not paused" at the
    // start brings no event.
    if (state_->isPaused && !paused) BackFromBackgroundEvent.Raise();
    state_->isPaused = paused;
}

bool LMSDK::IsFirstSession() const
{
    return state_->isFirstSession;
}
// Null until the consent and wait conditions have let InitAds run.
IAdsProvider* LMSDK::AdsProvider() const
{
    return state_->adsProvider;
}
// Null until the Analytics consent has an answer and the provider was created.
AppsFlyerProvider* LMSDK::Attribution() const
{
    return state_->appsFlyer.Get();
}
InterstitialMechanism* LMSDK::Interstitials() const
{
    return state_->interstitialMechanism.Get();
}
RewardedMechanism* LMSDK::Rewarded() const
{
    return state_->rewardedMechanism.Get();
}
AnalyticsTracker* LMSDK::Tracker() const
{
    return state_->analyticsTracker.Get();
}

namespace {

// Logs a warning when either answer is still Unknown; the calling method continues regardless.
void CheckIfConsentDefined()
{
    auto consent = KitService<IConsentService>();
    if (!consent) return;
    if (consent->GetConsentStatus(ConsentType::PrivacyPolicy) == ConsentStatus::Unknown ||
        consent->GetConsentStatus(ConsentType::AdvertisingIdentifier) == ConsentStatus::Unknown)
        Log::Warning(LMSDK::UndefinedConsentMessage);
}

// The component without the side effect of Instance: it does not start the SDK. The static calls
// use it, so they have no effect before the start and after destruction.
LMSDK* Live()
{
    SdkRun* run = CurrentRun();
    return run && !run->wasDestroyed ? run->instance : nullptr;
}

} // namespace

// False also when the SDK is not running, so callers need no separate check.
bool LMSDK::IsInterstitialReady(const std::string& placement)
{
    CheckIfConsentDefined();
    auto* sdk = Live();
    auto* mechanism = sdk ? sdk->Interstitials() : nullptr;
    return mechanism && mechanism->IsInterstitialReady(placement);
}

bool LMSDK::IsRewardedReady(const std::string& placement, bool withCP)
{
    CheckIfConsentDefined();
    auto* sdk = Live();
    auto* mechanism = sdk ? sdk->Rewarded() : nullptr;
    return mechanism && mechanism->IsRewardedReady(placement, withCP);
}

bool LMSDK::IsRewardedShowed()
{
    auto* sdk = Live();
    auto* mechanism = sdk ? sdk->Rewarded() : nullptr;
    return mechanism && mechanism->IsRewardedShowed();
}

// The show is passed on even if no ad is ready, which leaves that case to the mechanism.
void LMSDK::ShowInterstitial(const std::string& placement)
{
    CheckIfConsentDefined();
    auto* sdk = Live();
    auto* mechanism = sdk ? sdk->Interstitials() : nullptr;
    if (!mechanism) return;
    engine::Trace::Emit("lmsdk.show", { { "ad", "interstitial" }, { "placement", placement } });
    // The banner is told only when an ad is ready, so a request that shows nothing does not
    // disturb it.
    if (mechanism->IsInterstitialReady(placement)) {
        if (auto* banner = BannerMechanism::Instance()) banner->FullscreenAdShowed();
    }
    mechanism->ShowInterstitial(placement);
}

void LMSDK::ShowRewarded(const std::string& placement)
{
    CheckIfConsentDefined();
    auto* sdk = Live();
    auto* mechanism = sdk ? sdk->Rewarded() : nullptr;
    if (!mechanism) return;
    engine::Trace::Emit("lmsdk.show", { { "ad", "rewarded" }, { "placement", placement } });
    // Asks with the second argument true, so the banner is told in those cases as well.
    if (mechanism->IsRewardedReady(placement, true)) {
        if (auto* banner = BannerMechanism::Instance()) banner->FullscreenAdShowed();
    }
    mechanism->ShowRewarded(placement);
}

void LMSDK::ShowBanner()
{
    CheckIfConsentDefined();
    if (!Live()) return;
    if (auto* banner = BannerMechanism::Instance()) banner->ShowBanner();
}

void LMSDK::HideBanner()
{
    if (!Live()) return;
    if (auto* banner = BannerMechanism::Instance()) banner->HideBanner(true);
}

void LMSDK::StartCachingInterstitial()
{
    auto* sdk = Live();
    // Does nothing before InitAds, when there is no provider yet.
    if (sdk && sdk->AdsProvider()) sdk->AdsProvider()->StartCachingInterstitial();
}

// A non-empty remote value wins; an empty one cannot blank out a local value. With remote "" and
// local "TRUE" the result is "TRUE".
std::string LMSDK::GetParameter(const std::string& key)
{
    std::string remote = GetRemoteParameter(key);
    return remote.empty() ? GetLocalParameter(key) : remote;
}

std::string LMSDK::GetLocalParameter(const std::string& key)
{
    auto* sdk = Live();
    return sdk ? sdk->state_->Local(key) : std::string();
}

// Empty when there is no service, no loaded config or no such key, which GetParameter treats
// alike.
std::string LMSDK::GetRemoteParameter(const std::string& key)
{
    auto remote = RemoteConfig();
    if (!remote || !remote->IsRemoteConfigLoaded()) return {};
    auto found = remote->RemoteConfig().find(key);
    return found == remote->RemoteConfig().end() ? std::string() : found->second;
}

// Stores the id for a later attribution start and also passes it to a provider that already runs.
// Without a live SDK the id is dropped.
void LMSDK::SetCustomUserId(const std::string& id)
{
    auto* sdk = Live();
    if (!sdk) return;
    sdk->state_->customUserId = id;
    if (auto* attribution = sdk->Attribution()) attribution->SetCustomUserId(id);
}

bool LMSDK::HasConversionData()
{
    auto* sdk = Live();
    auto* attribution = sdk ? sdk->Attribution() : nullptr;
    return attribution && attribution->HasConversionData();
}

std::string LMSDK::GetAppId()
{
    return GetLocalParameter("appId");
}

// Empty when the SDK is not running or the region object is gone.
std::string LMSDK::GetDeviceRegion()
{
    auto* sdk = Live();
    auto* region = sdk ? sdk->state_->deviceRegionMechanism.Get() : nullptr;
    return region ? region->GetDeviceLocalization() : std::string();
}

void LMSDK::ShowFPSCounter(float x, float y)
{
    auto* sdk = Live();
    // One counter at a time: a second call leaves the first where it is and ignores the new
    // position.
    if (!sdk || sdk->state_->fpsCounterGO) return;
    auto& object = engine::Scenes().CreateObject("fpsCounter");
    object.AddComponent<FPSCounter>().SetPosition(x, y);
    sdk->state_->fpsCounterGO = &object;
}

void LMSDK::HideFPSCounter()
{
    auto* sdk = Live();
    if (!sdk) return;
    if (auto* counter = sdk->state_->fpsCounterGO.Get()) engine::Destroy(*counter);
    // Clearing the reference at once lets ShowFPSCounter create a new counter straight away.
    sdk->state_->fpsCounterGO.Reset();
}

// Asks for both kinds in a single request and completes when the service has the answer. Without a
// consent service it completes at once and asks nothing.
base::Task<> LMSDK::ShowConsent()
{
    auto consent = KitService<IConsentService>();
    if (!consent) co_return;
    co_await consent->AskForConsentAsync(ConsentType::PrivacyPolicy | ConsentType::Analytics);
}

// Acts on true alone, and at most once per component, guarded by reviewPopupShowed.
void LMSDK::SetReviewMode(bool reviewMode)
{
    auto* sdk = Live();
    if (!sdk || !reviewMode || sdk->state_->reviewPopupShowed) return;
    std::string show = GetParameter("LMSDK_SHOW_IDFA_POPUP");
    std::transform(show.begin(), show.end(), show.begin(), [](unsigned char c) { return std::toupper(c); });
    // Only "FALSE" in whatever letter case suppresses the request; a missing parameter lets it go
    // ahead.
    if (show == "FALSE") return;
    sdk->state_->reviewPopupShowed = true;
    auto consent = KitService<IConsentService>();
    // A user who has already refused is not asked again.
    if (!consent || consent->GetConsentStatus(ConsentType::AdvertisingIdentifier) == ConsentStatus::Denied) return;
    try {
        consent->AskForConsentAsync(ConsentType::AdvertisingIdentifier);
    } catch (const std::exception&) {
        engine::Console::Error("Error while showing popup");
    }
}

// Records a failed rewarded ad for the placement without a show request, and raises no public
// event.
void LMSDK::TrackNoRewardedVideo(const std::string& placement)
{
    auto* sdk = Live();
    if (sdk && sdk->Tracker()) sdk->Tracker()->TrackAdFail(AdType::rewarded, placement);
}

void LMSDK::ShowWifiSettings()
{
    try {
        android::JavaClass host(sdk::HostActivity::JavaClassName);
        android::JavaObjectRef activity(host.CallStatic("currentActivity").As<std::shared_ptr<android::JavaObject>>());
        activity.Call("startActivity", "android.settings.WIFI_SETTINGS");
    } catch (const android::JavaException& error) {
        Log::Error(std::string("LMSDK :: ShowWifiSettings :: ") + error.what());
    }
}

} // namespace Pellora::LM
