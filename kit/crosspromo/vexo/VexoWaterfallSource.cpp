/*
 * Asks the ad server for a queue of promotions and passes each wanted unit its entries. Initialize
 * gathers the settings and app id, then the consent status decides the path: Granted fetches the
 * identifier first, Denied queries with zeros, and Unknown waits for a change. Query posts the
 * request with a few retries, ProcessAnswer splits the answer by unit, and HandOver turns the
 * elements into entries for that unit's controller. One cancelWait_ slot serves both kinds of
 * wait, which works because a query waits for one thing at a time.
 */
#include "kit/crosspromo/vexo/VexoWaterfallSource.h"
#include "kit/core/reflection/TypeRegistry.h"

#include "kit/crosspromo/ads/BannerController.h"
#include "kit/crosspromo/service/IAdUnitController.h"
#include "kit/crosspromo/vexo/QueuePayload.h"
#include "kit/crosspromo/vexo/QueueResponse.h"
#include "kit/crosspromo/vexo/SignResponse.h"
#include "kit/crosspromo/vexo/VexoEndpoint.h"

#include "kit/core/container/Core.h"
#include "kit/core/json/Json.h"
#include "kit/core/logging/Log.h"
#include "kit/core/services/IApplicationMetadataService.h"
#include "kit/core/threads/ResumeOnMainThread.h"
#include "kit/core/threads/ThreadUtility.h"
#include "kit/core/utility/SystemLocaleProvider.h"

#include "platform/engine/loop/Trace.h"

#include "base/TaskCanceled.h"
#include "base/TaskCompletionSource.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace Tavelund::CrossPromo::Vexo {

using Logging::Log;
using Privacy::ConsentStatus;
using Privacy::ConsentType;
using Serialization::Json::Json;

namespace {

// Three attempts have two pauses between them, so at most 6 seconds go to waiting, besides the
// time of the requests.
constexpr int Attempts = 3;
constexpr int RetryWaitSeconds = 3;

// Text that isn't JSON, such as a proxy's error page, is traced as a plain string, since the
// parser is told not to throw and returns a discarded value.
nlohmann::json TraceBody(const std::string& text)
{
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    return parsed.is_discarded() ? nlohmann::json(text) : parsed;
}

// Throws for an element without assets. That leaves HandOver before its controller is touched, and
// Query's handler ends the whole answer: a bad interstitial leaves banners and embedded squares
// already handed over, while rewarded isn't reached.
WaterfallEntry EntryFrom(const QueueResponseElement& element, AdUnit unit, const VexoConfigNode& node)
{
    if (!element.assets) throw std::invalid_argument("A queue element of " + element.appId + " has no \"assets\"");
    const QueueAssets& assets = *element.assets;
    WaterfallEntry entry;
    entry.internalId = element.appId;
    entry.targetPlacement = "default";
    // The video is the content for every unit but the banner, which replaces it below.
    std::string content = assets.videoUrl;
    if (unit == AdUnit::Banner) {
        entry.hostAssetUrl = node.bannerHtmlContainer;
        // The comparison is strict: 728 picks the iPad banner, while 700 and 320 pick the standard
        // one.
        content =
            BannerController::GetSupportedBannerSize().first > 700 ? assets.ipadBannerUrl : assets.standardBannerUrl;
    } else if (unit != AdUnit::EmbeddedSquare) {
        entry.hostAssetUrl = assets.htmlUrl;
    }
    // The key is "video" for banners too, so it names the slot for the content and not its kind.
    entry.contentAssetsUrl = { { "video", content } };
    entry.creationId = content;
    entry.impressionUrl = element.impressionUrl;
    entry.clickUrl = element.clickUrl;
    entry.displayName = element.appName;
    entry.mediaType = element.mediaType;
    entry.appStoreProductPageId = element.appStoreProductPageId;
    entry.alternativeClickUrl = element.alternativeClickUrl;
    return entry;
}

} // namespace

void VexoWaterfallSource::Initialize(ControllerLookup getAdController)
{
    // A fresh token is needed for a start after Deinitialize, whose cancelled token would
    // otherwise be attached to the new requests.
    cancel_ = {};
    getAdController_ = std::move(getAdController);
    // The node and app id must be set before the consent is processed, because Query may start
    // within that call and gives up without either.
    configNode_ = Core::Config()->GetDeserializedPropertyTree<VexoConfigNode>(VexoConfigNode::ConfigKey);
    auto metadata = Core::GetService<Metadata::IApplicationMetadataService>();
    appId_ = metadata ? metadata->StoreApplicationIdentifier() : std::string();
    Log::Info("Initializing VEXO waterfall source");
    consent_ = Core::GetService<Privacy::IConsentService>();
    if (consent_) {
        ProcessConsentStatus(consent_->GetConsentStatus(ConsentType::AdvertisingIdentifier));
        return;
    }
    Log::Warning("[vexo] Consent Service implementation is not available in project. App might be liable for using "
                 "IDFA w/o consent.");
    // Without anyone to ask, the identifier is not the program's to send.
    idfa_ = std::string(VexoEndpoint::ZeroIdentifier);
    Query();
}

void VexoWaterfallSource::Deinitialize()
{
    // Cancels the request itself first, then the wait on it. The order of the rest matters as
    // well: Unsubscribe needs consent_, so the service is released after it.
    cancel_.Cancel();
    // The slot is emptied before the call, because a cancelled wait leaves by an exception and
    // skips its own clearing of cancelWait_.
    if (auto cancelWait = std::exchange(cancelWait_, {})) cancelWait();
    Unsubscribe();
    consent_.reset();
    getAdController_ = {};
    configNode_.reset();
}

void VexoWaterfallSource::Unsubscribe()
{
    // The flag makes repeated calls harmless, and a call is fine when nothing was ever subscribed.
    if (consent_ && subscribed_)
        consent_->RemoveConsentStatusChanged(
            Privacy::IConsentService::StatusChangedHandler::Bind<&VexoWaterfallSource::OnConsentStatusChanged>(this));
    subscribed_ = false;
}

// Needs consent_ to be set for Unknown. Both callers hold to this: Initialize checks it, and the
// change handler runs only through a subscription.
void VexoWaterfallSource::ProcessConsentStatus(ConsentStatus status)
{
    switch (status) {
    case ConsentStatus::Unknown:
        consent_->AddConsentStatusChanged(
            Privacy::IConsentService::StatusChangedHandler::Bind<&VexoWaterfallSource::OnConsentStatusChanged>(this));
        subscribed_ = true;
        return;
    case ConsentStatus::Granted:
        FetchIdentifierThenQuery();
        return;
    case ConsentStatus::Denied:
        idfa_ = std::string(VexoEndpoint::ZeroIdentifier);
        Query();
        return;
    }
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'status')");
}

void VexoWaterfallSource::OnConsentStatusChanged(ConsentType type, ConsentStatus status)
{
    if (type != ConsentType::AdvertisingIdentifier) return;
    // Leaving first keeps it at one query per start. If the status goes from Unknown to Denied,
    // one query goes out with zeros and a later Granted isn't heard; if it is Unknown again,
    // ProcessConsentStatus subscribes anew without doubling the handler.
    Unsubscribe();
    ProcessConsentStatus(status);
}

base::Task<> VexoWaterfallSource::FetchIdentifierThenQuery()
{
    // The callers drop the task, so the frame itself has to keep the source alive until the query
    // ends.
    auto keep = shared_from_this();
    std::string failure;
    try {
        idfa_ = co_await VexoEndpoint::FetchAdvertisingId(true);
        // Query and the waits it sets up share members with Deinitialize, so the work returns to
        // the main thread before going on.
        co_await Utility::ResumeOnMainThread {};
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        // An exception ends the start without a query. A platform without an identifier is no
        // exception: the fetch gives zeros and the query goes ahead.
        Log::Error("[vexo] Error fetching Advertising Identifier. " + failure);
        co_return;
    }
    co_await Query();
}

base::Task<> VexoWaterfallSource::Query()
{
    auto keep = shared_from_this();
    // A copy of the pointer, so the settings outlive a Deinitialize during the waits. It is null
    // if Deinitialize ran while the identifier was being fetched, and the query then stops here.
    auto node = configNode_;
    if (!node) co_return;
    try {
        if (appId_.empty()) {
            Log::Warning("[vexo] App Id is not set in Vexo Config Node. Won't query service for ads.");
            co_return;
        }
        QueuePayload payload { idfa_, std::nullopt, appId_, {}, {}, {} };
        for (const auto& [wanted, name] :
            { std::pair { node->queryForBanners, "banner" }, std::pair { node->queryForEmbeddedSquare, "video" },
                std::pair { node->queryForInterstitials, "interstitial" },
                std::pair { node->queryForRewarded, "rewarded" } }) {
            // With only the banner and rewarded flags set, the list becomes "banner", "rewarded".
            if (wanted) payload.adUnits.push_back(name);
        }
        if (payload.adUnits.empty()) {
            Log::Warning("[vexo] There's no ad unit for which 'Use' is marked as 'true' in the Vexo Config Node. Won't "
                         "query service for ads.");
            co_return;
        }
        payload.regionCode = Metadata::SystemLocaleProvider::RegionInfo().Name();
        payload.deviceLanguage = Metadata::SystemLocaleProvider::CultureInfo().TwoLetterIsoLanguageName();
        const auto address = VexoEndpoint::Address(node->serviceUrl, "api/queue");
        if (!address) co_return;
        // Built once, before the loop, so every attempt sends the same body even if members change
        // meanwhile.
        const std::string body = Json::SerializeToString(payload);
        const std::string shown = VexoEndpoint::Masked(body, payload.idfa);
        for (int attempt = 1; attempt <= Attempts; ++attempt) {
            Log::InfoFormat("Querying {0} on attempt {1} of {2}", *address, attempt, Attempts);
            engine::Trace::Emit(
                "vexo.request", { { "url", *address }, { "attempt", attempt }, { "body", TraceBody(shown) } });
            net::HttpRequest request;
            request.method = "POST";
            request.url = *address;
            request.headers.Set("Content-Type", "application/json; charset=utf-8");
            request.body = body;
            const net::HttpResponse answer = co_await Send(std::move(request));
            engine::Trace::Emit("vexo.answer",
                { { "url", *address }, { "status", answer.status }, { "body", TraceBody(answer.body) } });
            const bool answered = answer.error == net::TransportError::None;
            // The same body would be refused again, so a 400 ends the query at once, whereas a 500
            // or a transport error goes on to the retry.
            if (answered && answer.status == 400) {
                Log::Error("[vexo] Bad Request. No retry attempts will be made.\nRequest sent:" + shown +
                    "\nResponse received:" + answer.body);
                co_return;
            }
            if (answer.IsSuccess()) {
                // 204 has no body to parse, so it must be told apart from the other successes.
                if (answer.status == 204)
                    Log::Info("[vexo] queue request was successful, but no content is available for this app.");
                else
                    ProcessAnswer(answer.body, *node);
                co_return;
            }
            Log::WarningFormat("[vexo] Could not fetch data from server on attempt {0} of {1}. Http return code: {2}. "
                               "Waiting {3} seconds to retry.",
                attempt, Attempts, answer.status, RetryWaitSeconds);
            // Checked before the pause, so the last failure ends the query without a needless
            // wait.
            if (attempt == Attempts) {
                Log::ErrorFormat("[vexo] Could not fetch queue data after {0} failed attempts.", Attempts);
                co_return;
            }
            co_await WaitRealtime(RetryWaitSeconds);
        }
    } catch (const base::TaskCanceled&) {
        // Stopped by Deinitialize: the kit is going away, nobody waits for the answer.
    } catch (const std::exception& error) {
        // Exceptions from ProcessAnswer land here too, so a malformed answer is logged and not
        // asked for again.
        Log::ErrorFormat("[vexo] Exception during communication with server.\n{0}", error.what());
    }
}

// Turns the client's callback into an awaitable result that either the answer or Deinitialize can
// complete. Cancelling makes the await throw TaskCanceled, which Query takes as a quiet end.
base::Task<net::HttpResponse> VexoWaterfallSource::Send(net::HttpRequest request)
{
    request.cancel = cancel_;
    base::TaskCompletionSource<net::HttpResponse> answer;
    // The lambda copies share one completion state with `answer`. Whichever side comes second does
    // nothing, since the Try calls don't fail on a completed task.
    cancelWait_ = [answer]() mutable { answer.TrySetCanceled(); };
    // Answered on the main thread, where Deinitialize may cancel the same wait first.
    client_.Send(std::move(request), [answer](net::HttpResponse response) {
        Utility::ThreadUtility::ExecuteOnMainThread(
            [answer, response = std::move(response)]() mutable { answer.TrySetResult(std::move(response)); });
    });
    auto result = co_await answer.GetTask();
    // Cleared once the wait is over, so that Deinitialize doesn't call into a finished one.
    cancelWait_ = {};
    co_return result;
}

base::Task<> VexoWaterfallSource::WaitRealtime(float seconds)
{
    auto host = Core::BehaviourHost();
    // Without a host there is no timer, so the next attempt follows at once.
    if (!host) co_return;
    base::TaskCompletionSource<> waited;
    cancelWait_ = [waited]() mutable { waited.TrySetCanceled(); };
    host->InvokeAfterRealtime(base::Delegate<void()>::From([waited]() mutable { waited.TrySetResult(); }), seconds);
    // Let go before suspending, so the waiting frame doesn't hold the host for the length of the
    // pause.
    host.reset();
    co_await waited.GetTask();
    cancelWait_ = {};
}

void VexoWaterfallSource::ProcessAnswer(const std::string& text, const VexoConfigNode& node)
{
    auto response = Json::DeserializeFromString<QueueResponse>(text);
    if (!response) {
        Log::Warning("[vexo] Queue response was successful, but the response body is null!");
        return;
    }
    // A mismatch is only reported; the answer is still used.
    if (response->appId != appId_)
        Log::WarningFormat("[vexo] Queue response has a different app id than queried!. Queried: `{0}` Got: `{1}`",
            appId_, response->appId);
    // Missing units end the whole answer by exception, whereas a missing list for one unit costs
    // only a warning in HandOver.
    if (!response->queueAdUnits) throw std::invalid_argument("The queue answer has no \"ad_units\"");
    const QueueAdUnits& units = *response->queueAdUnits;
    if (node.queryForBanners) HandOver(AdUnit::Banner, "banners", units.banners, node);
    if (node.queryForEmbeddedSquare) HandOver(AdUnit::EmbeddedSquare, "embedded squares", units.embeddedSquares, node);
    if (node.queryForInterstitials) HandOver(AdUnit::Interstitial, "interstitials", units.interstitials, node);
    if (node.queryForRewarded) HandOver(AdUnit::Rewarded, "rewarded", units.rewarded, node);
}

void VexoWaterfallSource::HandOver(AdUnit unit, const char* name,
    const std::optional<std::vector<QueueResponseElement>>& elements, const VexoConfigNode& node)
{
    // An absent list and an empty one are treated alike: the controller isn't called and keeps
    // what it has.
    if (!elements || elements->empty()) {
        Log::WarningFormat("[vexo] Response for {0} was successful, but the queue is empty!", name);
        return;
    }
    std::vector<WaterfallEntry> entries;
    // All entries are built before the controller is looked up, so a unit gets its full list or
    // nothing.
    for (const auto& element : *elements)
        entries.push_back(EntryFrom(element, unit, node));
    // Deinitialize clears the lookup, so it is tested before the call.
    auto controller = getAdController_ ? getAdController_(unit) : nullptr;
    if (!controller) {
        Log::Error("[vexo] Could not communicate with Ad Controller to set waterfalls data");
        return;
    }
    controller->SetWaterfallsData(entries);
}

// The arguments are ignored and the task is already complete. The result is an object with empty
// strings and zeros, not null, so a caller has to look at the signature text to see that there is
// none.
base::Task<std::shared_ptr<IAdSignature>> VexoWaterfallSource::GetSkAdNetworkSignatureAsync(
    std::string, AdUnit, uint16_t)
{
    return base::Task<std::shared_ptr<IAdSignature>>::FromResult(std::make_shared<SignResponse>());
}

void VexoWaterfallSource::Describe(Utility::TypeRegistry& registry)
{
    registry
        .Register<Vexo::VexoWaterfallSource>("Tavelund.CrossPromo.Vexo.VexoWaterfallSource", "Tavelund.CrossPromo.Vexo")
        .Base<IWaterfallsSource>();
}

} // namespace Tavelund::CrossPromo::Vexo
