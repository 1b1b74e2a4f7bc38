#pragma once

#include "kit/ads/sdk/AdsDictionary.h"
#include "kit/core/services/FirebaseEventParameters.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/net/HttpClient.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Tavelund::Firebase {
class IFirebaseRemoteConfigService;
}

namespace Pellora::LM {

// Adds every paid impression to the lifetime ad revenue, raises the revenue milestone events
// in three channels, and queues the impression on the device until the collection server has
// taken it, one at a time and in order.
class AdImpressionTracker : public engine::Behaviour {
public:
    static constexpr const char* ServerVersion = "v1";
    static constexpr int MaxFbEventFloor = 11;
    static constexpr double MaxRetryWait = 600.0;
    static constexpr const char* QueueKey = "MP_IMP_LIST";
    static constexpr const char* RejectedKey = "MP_IMP_REJECTED";
    static constexpr const char* LifetimeRevenueKey = "LM_LIFETIME_REVENUE";

    static std::string IronSourceServerApi();
    static std::string MoPubServerApi();
    // "ad_revenue_over_0_1" for 0.1; "ad_revenue_0_10_usd" for the social channel.
    static std::string RevenueEventName(double floor);
    static std::string SocialRevenueEventName(double floor);
    // The wait before the next attempt after `failCount` failures, in seconds of real time.
    static double RetryWait(int failCount);
    // Where Unix seconds come from; none restores the system clock.
    static void SetUnixClock(std::function<int64_t()> clock);

    AdImpressionTracker();
    ~AdImpressionTracker() override;

    void Initialize();
    void TrackImpression(
        const AdsDictionary& impressionDict, const std::string& adMediation, std::optional<double> revenue);
    void GetConfiguration(const Tavelund::Firebase::RemoteConfigValues& values);

    double LifetimeRevenue() const { return lifetimeRevenue_; }
    size_t QueuedCount() const { return impressionList_.size(); }
    bool IsSending() const { return impressionSending_; }
    int ActualFloor() const { return actualFloor_; }
    int ActualAppsFlyerFloor() const { return actualAppsFlyerFloor_; }
    int ActualFbFloor() const { return actualFbFloor_; }
    int FailCount() const { return failCount_; }

protected:
    void OnDestroy() override;

private:
    void BindRemoteConfig();
    void UnbindRemoteConfig();
    void LoadQueue();
    void SaveQueue();
    void StartSending();
    engine::Routine SendImpressions();
    void PassRevenueLadders();
    void PassSocialLadder();
    bool IsSourceAllowed(
        const std::set<std::string>& whitelist, const std::set<std::string>& blacklist, const char* test) const;
    void SetAside(const AdsDictionary& record, int status);

    int failCount_ = 0;
    bool impressionSending_ = false;
    std::vector<AdsDictionary> impressionList_;
    std::vector<double> revenueFloors_ { 0, 0.1, 0.2, 0.3, 0.4, 0.5, 1, 2 };
    int actualFloor_ = 0;
    std::vector<double> revenueAppsFlyerFloors_ { 0, 0.3, 0.4, 0.5, 0.7, 1, 2 };
    int actualAppsFlyerFloor_ = 0;
    std::set<std::string> appsFlyerWhitelist_;
    std::set<std::string> appsFlyerBlacklist_;
    std::set<std::string> facebookWhitelist_;
    std::set<std::string> facebookBlacklist_;
    std::vector<double> fbImpressionFloors_ { 0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.5, 2, 2.5, 3, 3.5, 4,
        4.5, 5, 10, 20, 50 };
    int actualFbFloor_ = 0;
    double lifetimeRevenue_ = 0;
    std::weak_ptr<Tavelund::Firebase::IFirebaseRemoteConfigService> remoteConfig_;
    std::unique_ptr<net::HttpClient> client_;
};

} // namespace Pellora::LM
