#pragma once

#include "platform/sdk/SdkCallLog.h"
#include "platform/sdk/SdkDispatcher.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace sdk {

// One paid impression as the mediation reports it.
struct MediationImpression {
    std::string auctionId;
    std::string adUnit;
    std::string country;
    std::string ab;
    std::string segmentName;
    std::string placement;
    std::string adNetwork;
    std::string instanceName;
    std::string instanceId;
    std::optional<double> revenue;
    std::string precision;
    std::optional<double> lifetimeRevenue;
    std::string encryptedCPM;
    std::optional<int> conversionValue;
    // Every field above, as the mediation's own JSON text and parsed.
    std::string allData;
    nlohmann::ordered_json allDataDictionary;

    static MediationImpression Make(std::string adUnit, std::string placement, std::optional<double> revenue);
};

// The mediation's events; each is delivered as the stand-in's delivery says.
class MediationListener {
public:
    virtual ~MediationListener() = default;
    virtual void OnInitializationCompleted() { }
    virtual void OnImpressionDataReady(const MediationImpression&) { }
    virtual void OnInterstitialReady() { }
    virtual void OnInterstitialLoadFailed(const std::string& /*error*/) { }
    virtual void OnInterstitialOpened() { }
    virtual void OnInterstitialShowSucceeded() { }
    virtual void OnInterstitialShowFailed(const std::string& /*error*/) { }
    virtual void OnInterstitialClosed() { }
    virtual void OnInterstitialClicked() { }
    virtual void OnRewardedOpened() { }
    virtual void OnRewardedGranted(const std::string& /*rewardName*/) { }
    virtual void OnRewardedClosed() { }
    virtual void OnRewardedShowFailed(const std::string& /*error*/) { }
    virtual void OnRewardedAvailabilityChanged(bool /*available*/) { }
    virtual void OnRewardedStarted() { }
    virtual void OnRewardedEnded() { }
    virtual void OnBannerLoaded() { }
    virtual void OnBannerLoadFailed(const std::string& /*error*/) { }
    virtual void OnBannerClicked() { }
};

// What the stand-in does; tests change it between calls, the demo uses Autopilot().
struct MediationScript {
    double fillDelay = 0.0; // real seconds from a load to its answer
    bool interstitialFills = true; // loads answer ready (else failed)
    int failNextLoads = 0; // that many interstitial loads fail first
    bool rewardedFills = true; // a rewarded video becomes available after init and after each close
    bool bannerFills = true;
    bool grants = true; // a rewarded show grants its reward before closing
    bool autoClose = false; // a show closes by itself after showSeconds
    double showSeconds = 1.0;
    std::optional<double> impressionRevenue = 0.0125; // reported when a show opens; none: no impression
    std::set<std::string> cappedPlacements;

    // Fills after half a second; a show opens, grants, closes after two seconds and reports an
    // impression with revenue.
    static MediationScript Autopilot();
};

// Stand-in of the ad-mediation SDK and its ad-quality module: records every call, keeps one
// interstitial and one rewarded video and answers through the listener.
class MediationSdk {
public:
    static constexpr const char* Name = "mediation";
    static constexpr const char* PluginVersion = "7.5.0";

    // The one the provider reaches; made on first use.
    static MediationSdk& Agent();
    // Replaces it with a fresh one that follows `script`.
    static std::shared_ptr<MediationSdk> Install(MediationScript script = {});

    MediationScript script;
    SdkCallLog calls { Name };
    SdkDispatcher dispatcher;

    void SetListener(MediationListener* listener);

    // The mediation's own operations.
    void init(const std::string& appKey);
    void setUserId(const std::string& userId);
    void setMetaData(const std::string& key, const std::string& value);
    void shouldTrackNetworkState(bool track);
    void setConsent(bool consent);
    void setSegment(const std::map<std::string, std::string>& parameters);
    void setClientSideCallbacks(bool on);
    void loadInterstitial();
    bool isInterstitialReady() const;
    bool isInterstitialPlacementCapped(const std::string& placement) const;
    void showInterstitial(const std::string& placement);
    bool isRewardedVideoAvailable() const;
    bool isRewardedVideoPlacementCapped(const std::string& placement) const;
    void showRewardedVideo(const std::string& placement);
    void loadBanner(const std::string& size, const std::string& position);
    void displayBanner();
    void hideBanner();
    void destroyBanner();
    void onApplicationPause(bool paused);
    void validateIntegration();
    void launchTestSuite();
    // The ad-quality module.
    void adQualityInitialize(const std::string& appKey);
    void adQualitySetUserConsent(bool consent);

    // Scripting: the ad on screen closes now (a rewarded video grants first when the script
    // says so); a grant of its own; an impression with this revenue; a click.
    void Close();
    void Grant();
    void ReportImpression(std::optional<double> revenue, const std::string& adUnit = "interstitial");
    void ClickInterstitial();
    void SetRewardedAvailable(bool available);

    bool IsShowing() const { return showing_ != Showing::None; }
    bool IsBannerDisplayed() const { return bannerDisplayed_; }
    int ImpressionsReported() const { return impressions_; }

private:
    enum class Showing { None, Interstitial, Rewarded };

    template<class F> void Deliver(const char* callback, F call, double delay = 0.0);
    // A show of either kind: refused unless `ready` and nothing else is up.
    bool BeginShow(Showing kind, bool& ready, const std::string& placement);
    // When the script says so, the show now up closes by itself after showSeconds.
    void CloseLater();
    // A load's answer after the fill delay: `loadedFlag` set and `onLoaded` raised, or `onFailed`.
    void AnswerLoad(bool fills, bool& loadedFlag, const char* loaded, void (MediationListener::*onLoaded)(),
        const char* failed, void (MediationListener::*onFailed)(const std::string&));
    void DeliverRewardedAvailability(bool available, double delay);

    MediationListener* listener_ = nullptr;
    bool initialized_ = false;
    bool interstitialReady_ = false;
    bool rewardedAvailable_ = false;
    bool bannerDisplayed_ = false;
    Showing showing_ = Showing::None;
    std::string showingPlacement_;
    uint64_t showSerial_ = 0;
    int impressions_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace sdk
