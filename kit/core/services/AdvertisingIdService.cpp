/*
 * Turns a platform's callback into an awaitable answer with a time limit. A request calls the
 * derived class's fetch and ends through Apply, through the deadline, or through an exception
 * thrown by the fetch. While awaitingNativeResponse is set, further callers get the task of the
 * pending request. These fields have no lock, so requests belong on the main thread, where Apply
 * also runs.
 */
#include "kit/core/services/AdvertisingIdService.h"

#include "kit/core/container/Core.h"
#include "kit/core/logging/Log.h"
#include "kit/core/reflection/TypeRegistry.h"
#include "kit/core/services/AdvertisingIdConfigNode.h"

#include "platform/android/IdentifierMask.h"

namespace Tavelund::AdvertisingId {

using Logging::Log;

void AdvertisingIdService::OnInitialize()
{
    // Without a config the member's default limit of 10 seconds stays in force.
    if (auto config = Core::Config()) answerTimeout_ = config->GetConfigNode<AdvertisingIdConfigNode>()->answerTimeout;
}

base::Task<AdvertisingIdInfo> AdvertisingIdService::GetAdvertisingIdInfoAsync()
{
    Log::InfoFormat("{0}::GetAdvertisingIdInfo", TypeName());
    if (awaitingNativeResponse) return pendingRequest.GetTask();
    awaitingNativeResponse = true;
    // A finished source cannot take a second result, so each new request starts with a fresh one.
    pendingRequest = {};
    auto task = pendingRequest.GetTask();
    try {
        FetchAdvertisingIdInfo();
    } catch (const std::exception& error) {
        // A platform that cannot be asked answers "unsupported" rather than leaving every caller waiting.
        Log::ErrorFormat("{0}::FetchAdvertisingIdInfo failed: {1}", TypeName(), error.what());
        // Clearing the flag lets the next call ask again and keeps the deadline below from being
        // started.
        awaitingNativeResponse = false;
        pendingRequest.TrySetResult(AdvertisingIdInfo { false, {}, Privacy::ConsentStatus::Unknown, error.what() });
    }
    // A platform that never answers must not hold every consent request for good.
    if (awaitingNativeResponse)
        answerWait_ = std::make_unique<Utility::RealtimeDeadline>(answerTimeout_, [this] { OnAnswerTimedOut(); });
    return task;
}

Privacy::ConsentStatus AdvertisingIdService::GetCachedConsentStatus() const
{
    return cachedAdvertisingIdInfo ? cachedAdvertisingIdInfo->ConsentStatus : Privacy::ConsentStatus::Unknown;
}

void AdvertisingIdService::OnAdvertisingIdInfoReceived(AdvertisingIdInfo info)
{
    mainThread.Post([this, info = std::move(info)] { Apply(info); });
}

void AdvertisingIdService::OnAnswerTimedOut()
{
    if (!awaitingNativeResponse) return;
    Log::WarningFormat("{0}::GetAdvertisingIdInfo got no answer within {1} s", TypeName(), answerTimeout_);
    // The cache is left alone, so an earlier consent status survives a time-out.
    awaitingNativeResponse = false;
    pendingRequest.TrySetResult(AdvertisingIdInfo { false, {}, Privacy::ConsentStatus::Unknown, "No answer in time" });
}

void AdvertisingIdService::Apply(const AdvertisingIdInfo& info)
{
    // Dropped first, so that the deadline cannot end a request that has its answer.
    answerWait_.reset();
    Log::InfoFormat("{0}::OnAdvertisingIdInfoReceived AdvertisingIdInfo.ConsentStatus: {1} AdvertisingIdInfo.Id: {2}",
        TypeName(), Privacy::ToString(info.ConsentStatus), android::MaskIdentifier(info.Id));
    // The time limit may have ended the request already; a late answer still reaches the cache
    // below.
    pendingRequest.TrySetResult(info);
    // The first answer counts as a change even if its status is Unknown; after that, Granted
    // followed by Granted raises nothing.
    if (!cachedAdvertisingIdInfo || cachedAdvertisingIdInfo->ConsentStatus != info.ConsentStatus) {
        cachedAdvertisingIdInfo = info;
        consentStatusChanged.Raise(info.ConsentStatus);
    }
    awaitingNativeResponse = false;
}

void AdvertisingIdService::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<AdvertisingIdService>("Tavelund.AdvertisingId.AdvertisingIdService", "Tavelund.AdvertisingId")
        .Base<CoreService>()
        .Base<IAdvertisingIdService>();
}

} // namespace Tavelund::AdvertisingId
