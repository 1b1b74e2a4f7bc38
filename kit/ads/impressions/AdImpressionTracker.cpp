/*
 * Counts ad revenue, reports the floors it passes, and delivers the impressions to a server from a
 * queue kept in the preferences. TrackImpression adds the revenue, runs the ladders, stores the
 * completed record and wakes the sender. SendImpressions is a coroutine that works on the front
 * record until it is answered for good, while new records join at the back. Remote config supplies
 * the source lists and switches, and is bound again whenever the core initializes. Initialize has
 * to come first, since it restores the total, the floor positions and the queue.
 */
#include "kit/ads/impressions/AdImpressionTracker.h"
#include "kit/ads/sdk/KitServices.h"

#include "base/NumberText.h"
#include "kit/ads/sdk/AdsEndpoints.h"
#include "kit/ads/sdk/AdsHttp.h"
#include "kit/ads/sdk/LMSDK.h"
#include "kit/ads/social/FacebookService.h"
#include "kit/core/consent/IConsentService.h"
#include "kit/core/container/Core.h"
#include "kit/core/logging/Log.h"
#include "kit/core/services/IFirebaseRemoteConfigService.h"
#include "kit/core/services/IFirebaseService.h"
#include "platform/engine/loop/Engine.h"
#include "platform/sdk/AttributionSdk.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Pellora::LM {

using Tavelund::Core;
using Tavelund::Firebase::IFirebaseRemoteConfigService;
using Tavelund::Firebase::RemoteConfigValues;
using Tavelund::Logging::Log;

namespace {

std::function<int64_t()>& UnixClock()
{
    static std::function<int64_t()> clock;
    return clock;
}

std::string UnixSeconds()
{
    using namespace std::chrono;
    // A clock set through SetUnixClock wins; an empty function falls back to the system time.
    if (UnixClock()) return std::to_string(UnixClock()());
    return std::to_string(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

std::string Upper(std::string text)
{
    // The unsigned char parameter matters: toupper is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string Trim(std::string_view text)
{
    auto first = text.find_first_not_of(" \t\r\n");
    // Text of nothing but blanks has no last character to measure to, so it returns early as an
    // empty string.
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// Comma-separated names; empty pieces (an empty value, a trailing comma) name no source.
void ReadList(std::set<std::string>& list, const RemoteConfigValues& values, const char* key)
{
    // Cleared before the lookup, so a key that vanished from the config empties the list instead
    // of leaving old names in force.
    list.clear();
    auto found = values.find(key);
    if (found == values.end()) return;
    std::string_view text = found->second;
    // For "a, b," the pieces are "a", "b" and an empty one: the last start equals the text length,
    // which substr allows, and the missing comma ends the loop.
    for (size_t start = 0;;) {
        size_t comma = text.find(',', start);
        std::string name =
            Trim(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (!name.empty()) list.insert(std::move(name));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
}

std::shared_ptr<IFirebaseRemoteConfigService> RemoteConfigService()
{
    return KitService<IFirebaseRemoteConfigService>();
}

// A missing service, a config not yet loaded and an unknown key all give an empty string, so a
// switch compared with "TRUE" counts as off.
std::string RemoteValue(const char* key)
{
    auto service = RemoteConfigService();
    if (!service || !service->IsRemoteConfigLoaded()) return {};
    auto found = service->RemoteConfig().find(key);
    return found == service->RemoteConfig().end() ? std::string() : found->second;
}

// Only an explicit denial counts; without a consent service, or with any other status, the answer
// is false.
bool AnalyticsDenied()
{
    auto consent = KitService<Tavelund::Privacy::IConsentService>();
    return consent &&
        consent->GetConsentStatus(Tavelund::Privacy::ConsentType::Analytics) ==
        Tavelund::Privacy::ConsentStatus::Denied;
}

// Index of the last floor not above the revenue. The floors must ascend, since the loop stops at
// the first larger one: with 0, 0.1, 0.2, 0.3 and a revenue of 0.25 it returns 2. An empty list
// gives 0.
int StartIndex(const std::vector<double>& floors, double revenue)
{
    int index = 0;
    for (size_t i = 0; i < floors.size() && floors[i] <= revenue; ++i)
        index = static_cast<int>(i);
    return index;
}

// Transport errors, server errors, timeouts (408) and rate limits (429) may pass, so the same
// record is tried again. Other statuses, such as 400, would repeat forever and block the queue.
bool IsRetried(const net::HttpResponse& response)
{
    return response.error != net::TransportError::None || response.status >= 500 || response.status == 408 ||
        response.status == 429;
}

} // namespace

std::string AdImpressionTracker::IronSourceServerApi()
{
    return AdsEndpoints::ImpressionServer() + "/send-data/ironsource/";
}

std::string AdImpressionTracker::MoPubServerApi()
{
    return AdsEndpoints::ImpressionServer() + "/send-data/";
}

std::string AdImpressionTracker::RevenueEventName(double floor)
{
    std::string text = base::ToText(floor);
    std::replace(text.begin(), text.end(), '.', '_');
    return "ad_revenue_over_" + text;
}

std::string AdImpressionTracker::SocialRevenueEventName(double floor)
{
    // Two fixed decimals keep the names uniform: 1.5 becomes "ad_revenue_1_50_usd".
    std::string text = base::ToFixed(floor, 2);
    std::replace(text.begin(), text.end(), '.', '_');
    return "ad_revenue_" + text + "_usd";
}

double AdImpressionTracker::RetryWait(int failCount)
{
    // Grows with the cube of the failures: 1, 8, 27 seconds and so on, 512 after the eighth, then
    // 600 from the ninth, where 729 is capped.
    return std::min(MaxRetryWait, std::pow(static_cast<double>(failCount), 3.0));
}

void AdImpressionTracker::SetUnixClock(std::function<int64_t()> clock)
{
    UnixClock() = std::move(clock);
}

AdImpressionTracker::AdImpressionTracker() = default;
AdImpressionTracker::~AdImpressionTracker() = default;

void AdImpressionTracker::Initialize()
{
    // StartSending does nothing without a client, so this precedes it.
    client_ = std::make_unique<net::HttpClient>(AdsEndpoints::ClientSettings());
    // Covers a kit that is already up; the subscription below handles later initializations.
    if (KitInitialized()) BindRemoteConfig();
    Core::InitializationSucceeded.Add(base::Delegate<void()>::Bind<&AdImpressionTracker::BindRemoteConfig>(this));
    Core::WillDeinitialize.Add(base::Delegate<void()>::Bind<&AdImpressionTracker::UnbindRemoteConfig>(this));
    lifetimeRevenue_ = 0;
    if (engine::Prefs().HasKey(LifetimeRevenueKey)) {
        // Text that does not parse as a number leaves the total at 0.
        if (auto saved = base::ParseDouble(engine::Prefs().GetString(LifetimeRevenueKey))) lifetimeRevenue_ = *saved;
    }
    // The positions are derived from the saved total, so floors passed in earlier runs are not
    // reported again.
    actualFloor_ = StartIndex(revenueFloors_, lifetimeRevenue_);
    actualAppsFlyerFloor_ = StartIndex(revenueAppsFlyerFloors_, lifetimeRevenue_);
    actualFbFloor_ = StartIndex(fbImpressionFloors_, lifetimeRevenue_);
    LoadQueue();
    StartSending();
}

void AdImpressionTracker::OnDestroy()
{
    Core::InitializationSucceeded.Remove(base::Delegate<void()>::Bind<&AdImpressionTracker::BindRemoteConfig>(this));
    Core::WillDeinitialize.Remove(base::Delegate<void()>::Bind<&AdImpressionTracker::UnbindRemoteConfig>(this));
    UnbindRemoteConfig();
}

void AdImpressionTracker::BindRemoteConfig()
{
    // Binding can happen both from Initialize and from the core event. Removing the old handler
    // first keeps GetConfiguration from being registered twice.
    UnbindRemoteConfig();
    auto service = RemoteConfigService();
    if (!service) return;
    // The loaded event may already have fired, so values that are present are read at once; the
    // handler catches later loads.
    if (service->IsRemoteConfigLoaded()) GetConfiguration(service->RemoteConfig());
    service->RemoteConfigLoadingSucceeded().Add(
        IFirebaseRemoteConfigService::LoadedHandler::Bind<&AdImpressionTracker::GetConfiguration>(this));
    // Held weakly, so the tracker does not keep the service alive and can unbind after it is gone.
    remoteConfig_ = service;
}

void AdImpressionTracker::UnbindRemoteConfig()
{
    if (auto service = remoteConfig_.lock())
        service->RemoteConfigLoadingSucceeded().Remove(
            IFirebaseRemoteConfigService::LoadedHandler::Bind<&AdImpressionTracker::GetConfiguration>(this));
    remoteConfig_.reset();
}

void AdImpressionTracker::GetConfiguration(const RemoteConfigValues& values)
{
    ReadList(facebookWhitelist_, values, "FB_REVENUE_WHITELIST");
    ReadList(facebookBlacklist_, values, "FB_REVENUE_BLACKLIST");
    ReadList(appsFlyerWhitelist_, values, "AF_REVENUE_WHITELIST");
    ReadList(appsFlyerBlacklist_, values, "AF_REVENUE_BLACKLIST");
}

void AdImpressionTracker::LoadQueue()
{
    impressionList_.clear();
    if (!engine::Prefs().HasKey(QueueKey)) return;
    try {
        auto parsed = AdsDictionary::parse(engine::Prefs().GetString(QueueKey));
        if (!parsed.is_array()) return;
        for (auto& record : parsed) {
            // Entries that are not objects are dropped, because the sender reads and writes fields
            // by name.
            if (record.is_object()) impressionList_.push_back(std::move(record));
        }
    } catch (const std::exception& error) {
        engine::Console::Error(
            std::string("AdImpressionTracker :: DeserializeImpressions :: Can't Deserialize impression list :: ") +
            error.what());
    }
}

// Every change goes to disk at once: an impression is neither lost nor sent twice by a crash.
void AdImpressionTracker::SaveQueue()
{
    if (impressionList_.empty()) {
        // An empty queue removes the key, so LoadQueue returns early at the next start.
        engine::Prefs().DeleteKey(QueueKey);
    } else {
        AdsDictionary list = AdsDictionary::array();
        for (const auto& record : impressionList_)
            list.push_back(record);
        engine::Prefs().SetString(QueueKey, list.dump());
    }
    engine::Prefs().Save();
}

bool AdImpressionTracker::IsSourceAllowed(
    const std::set<std::string>& whitelist, const std::set<std::string>& blacklist, const char* test) const
{
    std::string source = engine::Prefs().GetString("LMSDK_ad_source", "unknown");
    // The blacklist wins over the whitelist, and an empty whitelist admits every source not
    // blacklisted. With no source saved the name is "unknown", which a filled whitelist must
    // contain to let it through.
    bool allowed = !blacklist.contains(source) && (whitelist.empty() || whitelist.contains(source));
    Log::InfoFormat("AdImpressionTracker :: {0} :: source=>{1} :: isWhitelisted=>{2}", test, source,
        std::string(allowed ? "True" : "False"));
    return allowed;
}

// A null impression is ignored together with its revenue. One without revenue leaves the total
// unchanged but is still queued, and a value that is not an object becomes a record with just the
// fields added here.
void AdImpressionTracker::TrackImpression(
    const AdsDictionary& impressionDict, const std::string& adMediation, std::optional<double> revenue)
{
    if (impressionDict.is_null()) return;
    if (revenue) lifetimeRevenue_ += *revenue;
    PassRevenueLadders();
    PassSocialLadder();
    AdsDictionary record = impressionDict.is_object() ? impressionDict : AdsDictionary::object();
    record["ad_mediation"] = adMediation;
    record["app_id"] = LMSDK::GetAppId();
    record["appsflyer_id"] = sdk::AttributionSdk::Agent().getAppsFlyerId();
    record["server_version"] = ServerVersion;
    // Fixed when the impression is tracked; request_timestamp is written by the sender at each
    // attempt.
    record["event_timestamp"] = UnixSeconds();
    impressionList_.push_back(std::move(record));
    SaveQueue();
    StartSending();
}

// Reports each floor passed, even several in one step: from 0.05 to 0.35 the first ladder raises
// 0.1, 0.2 and 0.3, and the second only its 0.3. The total must exceed a floor, and floor 0 is
// never reported because the loops start one above the current index.
void AdImpressionTracker::PassRevenueLadders()
{
    auto analytics = KitService<Tavelund::Firebase::IFirebaseService>();
    for (int i = actualFloor_ + 1; i < static_cast<int>(revenueFloors_.size()) && lifetimeRevenue_ > revenueFloors_[i];
         ++i) {
        actualFloor_ = i;
        if (analytics) analytics->LogEventOnce(RevenueEventName(revenueFloors_[i]));
    }
    for (int i = actualAppsFlyerFloor_ + 1;
         i < static_cast<int>(revenueAppsFlyerFloors_.size()) && lifetimeRevenue_ > revenueAppsFlyerFloors_[i]; ++i) {
        // Moves on even if the switch or the source lists stop the event, so a floor passed while
        // reporting is off is not made up for later.
        actualAppsFlyerFloor_ = i;
        if (Upper(RemoteValue("AF_TRACKING_IMPRESSION")) == "TRUE" &&
            IsSourceAllowed(appsFlyerWhitelist_, appsFlyerBlacklist_, "IsAfWhitelisted"))
            sdk::AttributionSdk::Agent().sendEvent(RevenueEventName(revenueAppsFlyerFloors_[i]), {});
    }
    engine::Prefs().SetString(LifetimeRevenueKey, base::ToText(lifetimeRevenue_));
}

void AdImpressionTracker::PassSocialLadder()
{
    auto service = RemoteConfigService();
    // Leaves before the index moves, so floors reached without a loaded config are handled by a
    // later impression of this run.
    if (!service || !service->IsRemoteConfigLoaded()) return;
    auto social = KitService<Tavelund::Facebook::FacebookService>();
    bool denied = AnalyticsDenied();
    // Unlike the revenue ladders, a total equal to the floor is enough here.
    for (int i = actualFbFloor_ + 1;
         i < static_cast<int>(fbImpressionFloors_.size()) && lifetimeRevenue_ >= fbImpressionFloors_[i]; ++i) {
        actualFbFloor_ = i;
        // The player declined analytics: the floor is passed, but nothing goes to the social SDK.
        if (denied || !social) continue;
        if (IsSourceAllowed(facebookWhitelist_, facebookBlacklist_, "IsFbWhitelisted"))
            social->LogEvent(SocialRevenueEventName(fbImpressionFloors_[i]));
        // Indexes 1 to 10 are the floors 0.1 to 1, which lie 0.1 apart, so each one passed logs a
        // purchase of 0.1. The source lists do not affect this purchase.
        if (i < MaxFbEventFloor && Upper(RemoteValue("FB_TRACKING_IMPRESSION")) == "TRUE" &&
            social->IsSdkInitialized()) {
            social->LogPurchase(0.1, "USD");
            Log::Info("AdImpressionTracker :: SentImpressionToFacebook :: Log :: Purchase 0.1$");
        }
    }
}

void AdImpressionTracker::StartSending()
{
    // One routine serves the whole queue; a record added while it runs is reached by its loop. Two
    // at once would both work on the front record.
    if (!impressionSending_ && !impressionList_.empty() && client_) StartRoutine(SendImpressions());
}

void AdImpressionTracker::SetAside(const AdsDictionary& record, int status)
{
    engine::Console::Error("AdImpressionTracker :: SendingImpressionData :: Rejected :: HTTP " +
        std::to_string(status) + " :: the record is set aside under " + RejectedKey);
    AdsDictionary rejected = AdsDictionary::array();
    if (engine::Prefs().HasKey(RejectedKey)) {
        // Parsing without exceptions turns damaged text into a value that is not an array, and a
        // new list then replaces it.
        auto saved = AdsDictionary::parse(engine::Prefs().GetString(RejectedKey), nullptr, false);
        if (saved.is_array()) rejected = std::move(saved);
    }
    rejected.push_back(record);
    engine::Prefs().SetString(RejectedKey, rejected.dump());
}

engine::Routine AdImpressionTracker::SendImpressions()
{
    impressionSending_ = true;
    while (!impressionList_.empty()) {
        impressionList_.front()["request_timestamp"] = UnixSeconds();
        // A copy, because TrackImpression may grow the vector during the waits below and move its
        // elements.
        AdsDictionary head = impressionList_.front();
        net::HttpRequest request;
        request.method = "POST";
        // "MoPub" posts to the server address plus "/send-data/v1", any other mediation to
        // "/send-data/ironsource/v1".
        request.url =
            (head.value("ad_mediation", "") == "MoPub" ? MoPubServerApi() : IronSourceServerApi()) + ServerVersion;
        request.headers.Set("Content-Type", "application/json");
        request.body = head.dump();
        auto pending = SendRequest(*client_, std::move(request));
        // The acquire order keeps the reads of the response from running ahead of the done flag.
        engine::WaitUntil answered([pending] { return pending->done.load(std::memory_order_acquire); });
        co_await answered;
        const net::HttpResponse& response = pending->response;
        engine::Trace::Emit("http.response", { { "status", response.status }, { "body", response.body } });
        if (IsRetried(response)) {
            ++failCount_;
            engine::Console::Warning("AdImpressionTracker :: SendingImpressionData :: retried :: " +
                (response.error != net::TransportError::None ? response.errorMessage
                                                             : "HTTP " + std::to_string(response.status)));
            co_await engine::WaitRealSeconds(RetryWait(failCount_));
            // The record stays in front, so order is kept and later records wait behind it; the
            // next attempt gets a new request_timestamp.
            continue;
        }
        // Any final answer, even a rejection, resets the wait for the next record.
        failCount_ = 0;
        if (response.status >= 200 && response.status < 300) {
            // With a 2xx status the record counts as delivered whatever the body says; the body
            // only decides what is logged.
            auto body = AdsDictionary::parse(response.body, nullptr, false);
            if (!body.is_object() || !body.contains("status")) {
                engine::Console::Error(
                    "AdImpressionTracker :: SendingImpressionData :: Can't Deserialize server response :: "
                    "the answer is not an object with a status");
            } else if (body["status"] == "ok") {
                engine::Console::Info("AdImpressionTracker :: SendingImpressionData :: OK");
            } else if (!body.contains("message")) {
                engine::Console::Error(
                    "AdImpressionTracker :: SendingImpressionData :: Can't Deserialize server response :: "
                    "the answer has no message");
            } else {
                std::string message = body["message"].is_string() ? body["message"].get<std::string>() : "";
                engine::Console::Error("AdImpressionTracker :: SendingImpressionData :: Server Error :: " + message);
            }
        } else {
            // Stored before the record leaves the queue, and the SaveQueue below writes both
            // changes out.
            SetAside(head, response.status);
        }
        // Still the record just sent, since others are only added at the back.
        impressionList_.erase(impressionList_.begin());
        SaveQueue();
    }
    // Lets the next TrackImpression start a new routine.
    impressionSending_ = false;
}

} // namespace Pellora::LM
