#include "kit/core/services/AdvertisingIdService.h"

#include "kit/core/logging/Log.h"

#include "platform/android/IdentifierMask.h"


namespace Tavelund::AdvertisingId {

using Logging::Log;

base::Task<AdvertisingIdInfo> AdvertisingIdService::GetAdvertisingIdInfoAsync()
{
    Log::InfoFormat("{0}::GetAdvertisingIdInfo", TypeName());
    if (awaitingNativeResponse)
        return pendingRequest.GetTask();
    awaitingNativeResponse = true;
    pendingRequest = {};
    auto task = pendingRequest.GetTask();
    try {
        FetchAdvertisingIdInfo();
    } catch (const std::exception& error) {
        // A platform that cannot be asked answers "unsupported" rather than leaving every caller waiting.
        Log::ErrorFormat("{0}::FetchAdvertisingIdInfo failed: {1}", TypeName(), error.what());
        awaitingNativeResponse = false;
        pendingRequest.TrySetResult(AdvertisingIdInfo { false, {}, Privacy::ConsentStatus::Unknown, error.what() });
    }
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

void AdvertisingIdService::Apply(const AdvertisingIdInfo& info)
{
    Log::InfoFormat("{0}::OnAdvertisingIdInfoReceived AdvertisingIdInfo.ConsentStatus: {1} AdvertisingIdInfo.Id: {2}",
        TypeName(), Privacy::ToString(info.ConsentStatus), android::MaskIdentifier(info.Id));
    pendingRequest.TrySetResult(info);
    if (!cachedAdvertisingIdInfo || cachedAdvertisingIdInfo->ConsentStatus != info.ConsentStatus) {
        cachedAdvertisingIdInfo = info;
        consentStatusChanged.Raise(info.ConsentStatus);
    }
    awaitingNativeResponse = false;
}

} // namespace Tavelund::AdvertisingId
