/*
 * Plays the ad mediation from a script. Operations are logged, and the ones with an outcome answer
 * through Deliver(), which posts to the dispatcher and looks up the listener when the post runs.
 * An interstitial goes from load to ready, show and close; a rewarded video needs no load, as it
 * is offered after init and again after each close. Both kinds share one show slot, so BeginShow()
 * refuses a second show until Close() frees it. The script is read as calls are made, so changing
 * it affects later calls.
 */
#include "platform/sdk/MediationSdk.h"

#include "platform/android/IdentifierMask.h"
#include "platform/sdk/SdkAgent.h"

namespace sdk {

MediationImpression MediationImpression::Make(std::string adUnit, std::string placement, std::optional<double> revenue)
{
    // Shared by all impressions in the process, so ids run auction-1, auction-2 and so on, and do
    // not restart with a newly installed agent.
    static int serial = 0;
    MediationImpression made;
    made.auctionId = "auction-" + std::to_string(++serial);
    made.adUnit = std::move(adUnit);
    made.country = "US";
    made.ab = "A";
    made.segmentName = "";
    made.placement = std::move(placement);
    made.adNetwork = "demo_network";
    made.instanceName = "Bidding";
    made.instanceId = "0";
    made.revenue = revenue;
    made.precision = "BID";
    made.encryptedCPM = "";
    nlohmann::ordered_json all;
    all["auctionId"] = made.auctionId;
    all["adUnit"] = made.adUnit;
    all["country"] = made.country;
    all["ab"] = made.ab;
    all["segmentName"] = made.segmentName;
    all["placement"] = made.placement;
    all["adNetwork"] = made.adNetwork;
    all["instanceName"] = made.instanceName;
    all["instanceId"] = made.instanceId;
    // Without revenue the key is left out rather than written as null or zero. The fields
    // lifetimeRevenue and conversionValue stay empty and have no key either.
    if (revenue) all["revenue"] = *revenue;
    all["precision"] = made.precision;
    all["encryptedCPM"] = made.encryptedCPM;
    // The text has to be made before the next line moves the dictionary away.
    made.allData = all.dump();
    made.allDataDictionary = std::move(all);
    return made;
}

MediationScript MediationScript::Autopilot()
{
    // With these values a rewarded video shown at 0 seconds closes at 2.0 and is available again
    // at 2.5.
    MediationScript script;
    script.fillDelay = 0.5;
    script.autoClose = true;
    script.showSeconds = 2.0;
    return script;
}

MediationSdk& MediationSdk::Agent()
{
    return SdkAgent<MediationSdk>::Get();
}

std::shared_ptr<MediationSdk> MediationSdk::Install(MediationScript script)
{
    auto made = std::make_shared<MediationSdk>();
    made->script = std::move(script);
    return SdkAgent<MediationSdk>::Install(std::move(made));
}

void MediationSdk::SetListener(MediationListener* listener)
{
    listener_ = listener;
}

template<class F> void MediationSdk::Deliver(const char* callback, F call, double delay)
{
    // The weak pointer is tested before any member is used, as the agent may be gone when the post
    // runs. The callback is traced even with no listener set, but then `call` does not run, and
    // neither do the state changes made inside it.
    dispatcher.Post(delay, [this, alive = std::weak_ptr<bool>(alive_), callback, call] {
        if (!alive.lock()) return;
        calls.TraceCallback(callback);
        if (MediationListener* listener = listener_) call(*listener);
    });
}

void MediationSdk::init(const std::string& appKey)
{
    calls.Record("init", { android::MaskIdentifier(appKey) });
    initialized_ = true;
    Deliver("initializationCompleted", [](MediationListener& l) { l.OnInitializationCompleted(); });
    // The video counts as available only once this delivery runs, not when init returns.
    if (script.rewardedFills) DeliverRewardedAvailability(true, script.fillDelay);
}

void MediationSdk::setUserId(const std::string& userId)
{
    calls.Record("setUserId", { android::MaskIdentifier(userId) });
}

void MediationSdk::setMetaData(const std::string& key, const std::string& value)
{
    calls.Record("setMetaData", { key, value });
}

void MediationSdk::shouldTrackNetworkState(bool track)
{
    calls.Record("shouldTrackNetworkState", { track });
}

void MediationSdk::setConsent(bool consent)
{
    calls.Record("setConsent", { consent });
}

void MediationSdk::setSegment(const std::map<std::string, std::string>& parameters)
{
    calls.Record("setSegment", { parameters });
}

void MediationSdk::setClientSideCallbacks(bool on)
{
    calls.Record("setClientSideCallbacks", { on });
}

void MediationSdk::loadInterstitial()
{
    calls.Record("loadInterstitial");
    // Decided before the counter drops. With failNextLoads at 2, the first load sees 2 and fails,
    // the second sees 1 and fails, and the third sees 0 and fills if interstitialFills allows it.
    bool fills = script.interstitialFills && script.failNextLoads <= 0;
    if (script.failNextLoads > 0) --script.failNextLoads;
    AnswerLoad(fills, interstitialReady_, "interstitialReady", &MediationListener::OnInterstitialReady,
        "interstitialLoadFailed", &MediationListener::OnInterstitialLoadFailed);
}

bool MediationSdk::isInterstitialReady() const
{
    return interstitialReady_;
}

bool MediationSdk::isInterstitialPlacementCapped(const std::string& placement) const
{
    return script.cappedPlacements.contains(placement);
}

void MediationSdk::showInterstitial(const std::string& placement)
{
    calls.Record("showInterstitial", { placement });
    // Capped placements are not refused here; callers ask isInterstitialPlacementCapped() first.
    if (!BeginShow(Showing::Interstitial, interstitialReady_, placement)) {
        Deliver("interstitialShowFailed", [](MediationListener& l) { l.OnInterstitialShowFailed("not ready"); });
        return;
    }
    // The impression is reported from inside the opened callback, so it is posted after the
    // listener has heard of the opening, and with no listener it is neither counted nor sent.
    Deliver("interstitialOpened", [this](MediationListener& l) {
        l.OnInterstitialOpened();
        l.OnInterstitialShowSucceeded();
        if (script.impressionRevenue) ReportImpression(script.impressionRevenue, "interstitial");
    });
    CloseLater();
}

bool MediationSdk::isRewardedVideoAvailable() const
{
    return rewardedAvailable_;
}

bool MediationSdk::isRewardedVideoPlacementCapped(const std::string& placement) const
{
    return script.cappedPlacements.contains(placement);
}

void MediationSdk::showRewardedVideo(const std::string& placement)
{
    calls.Record("showRewardedVideo", { placement });
    if (!BeginShow(Showing::Rewarded, rewardedAvailable_, placement)) {
        Deliver("rewardedShowFailed", [](MediationListener& l) { l.OnRewardedShowFailed("not available"); });
        return;
    }
    // BeginShow() has already cleared the flag, so isRewardedVideoAvailable() answers false even
    // before the listener hears this.
    Deliver("rewardedAvailabilityChanged", [](MediationListener& l) { l.OnRewardedAvailabilityChanged(false); });
    Deliver("rewardedOpened", [this](MediationListener& l) {
        l.OnRewardedOpened();
        l.OnRewardedStarted();
        if (script.impressionRevenue) ReportImpression(script.impressionRevenue, "rewarded_video");
    });
    CloseLater();
}

bool MediationSdk::BeginShow(Showing kind, bool& ready, const std::string& placement)
{
    // A refused show changes nothing: the ad stays ready and the show on screen keeps its
    // placement and serial.
    if (!ready || showing_ != Showing::None) return false;
    ready = false;
    showing_ = kind;
    showingPlacement_ = placement;
    // Gives this show its own number, by which CloseLater() recognises it.
    ++showSerial_;
    return true;
}

void MediationSdk::CloseLater()
{
    if (!script.autoClose) return;
    // Must follow BeginShow(), whose serial it captures. If show 1 is closed by hand the serial
    // becomes 2, and the next show makes it 3; the old timer still holds 1 and so leaves the new
    // show alone.
    dispatcher.Post(script.showSeconds, [this, alive = std::weak_ptr<bool>(alive_), serial = showSerial_] {
        if (alive.lock() && showSerial_ == serial) Close();
    });
}

void MediationSdk::AnswerLoad(bool fills, bool& loadedFlag, const char* loaded, void (MediationListener::*onLoaded)(),
    const char* failed, void (MediationListener::*onFailed)(const std::string&))
{
    if (!fills) {
        Deliver(
            failed, [onFailed](MediationListener& l) { (l.*onFailed)("no fill"); }, script.fillDelay);
        return;
    }
    // The flag is held by reference until the answer runs, so it must be a member of this object
    // and not a local of the caller.
    Deliver(
        loaded,
        [&loadedFlag, onLoaded](MediationListener& l) {
            // Set before the listener is called, so that a handler may show the ad straight away.
            loadedFlag = true;
            (l.*onLoaded)();
        },
        script.fillDelay);
}

void MediationSdk::loadBanner(const std::string& size, const std::string& position)
{
    calls.Record("loadBanner", { size, position });
    // A filled load marks the banner as displayed, with no call to displayBanner() needed. The
    // failNextLoads counter does not apply to banners.
    AnswerLoad(script.bannerFills, bannerDisplayed_, "bannerLoaded", &MediationListener::OnBannerLoaded,
        "bannerLoadFailed", &MediationListener::OnBannerLoadFailed);
}

void MediationSdk::displayBanner()
{
    calls.Record("displayBanner");
    bannerDisplayed_ = true;
}

void MediationSdk::hideBanner()
{
    calls.Record("hideBanner");
    bannerDisplayed_ = false;
}

void MediationSdk::destroyBanner()
{
    calls.Record("destroyBanner");
    // Leaves the same state as hideBanner(); only the logged name differs.
    bannerDisplayed_ = false;
}

void MediationSdk::onApplicationPause(bool paused)
{
    calls.Record("onApplicationPause", { paused });
}

void MediationSdk::validateIntegration()
{
    calls.Record("validateIntegration");
}

void MediationSdk::launchTestSuite()
{
    calls.Record("launchTestSuite");
}

void MediationSdk::adQualityInitialize(const std::string& appKey)
{
    calls.Record("adQuality.initialize", { android::MaskIdentifier(appKey) });
}

void MediationSdk::adQualitySetUserConsent(bool consent)
{
    calls.Record("adQuality.setUserConsent", { consent });
}

void MediationSdk::Close()
{
    // The slot is freed at once, before the listener hears of the close. Closing with nothing on
    // screen, or twice, therefore delivers nothing.
    Showing was = std::exchange(showing_, Showing::None);
    // Makes a pending timer for this show do nothing.
    ++showSerial_;
    if (was == Showing::Interstitial) {
        Deliver("interstitialClosed", [](MediationListener& l) { l.OnInterstitialClosed(); });
    } else if (was == Showing::Rewarded) {
        // Posted ahead of the closing events, as the reward belongs before the close.
        if (script.grants) Grant();
        Deliver("rewardedClosed", [](MediationListener& l) {
            l.OnRewardedEnded();
            l.OnRewardedClosed();
        });
        // Only rewarded videos refill by themselves; an interstitial needs another
        // loadInterstitial().
        if (script.rewardedFills) DeliverRewardedAvailability(true, script.fillDelay);
    }
}

void MediationSdk::Grant()
{
    // Does not look at the show slot, so a grant can also be scripted with no video on screen.
    Deliver("rewardedGranted", [](MediationListener& l) { l.OnRewardedGranted("Coins"); });
}

void MediationSdk::ReportImpression(std::optional<double> revenue, const std::string& adUnit)
{
    ++impressions_;
    // Built now and captured by value, so a later show cannot change its placement. After a close
    // it still names the last show's placement, and without revenue it is counted and sent all the
    // same.
    auto impression = MediationImpression::Make(adUnit, showingPlacement_, revenue);
    Deliver("impressionDataReady", [impression](MediationListener& l) { l.OnImpressionDataReady(impression); });
}

void MediationSdk::ClickInterstitial()
{
    Deliver("interstitialClicked", [](MediationListener& l) { l.OnInterstitialClicked(); });
}

void MediationSdk::SetRewardedAvailable(bool available)
{
    DeliverRewardedAvailability(available, 0.0);
}

void MediationSdk::DeliverRewardedAvailability(bool available, double delay)
{
    Deliver(
        "rewardedAvailabilityChanged",
        [this, available](MediationListener& l) {
            // Changed on delivery and before the listener is told, so a handler that asks
            // isRewardedVideoAvailable() gets the value it was just given.
            rewardedAvailable_ = available;
            l.OnRewardedAvailabilityChanged(available);
        },
        delay);
}

} // namespace sdk
