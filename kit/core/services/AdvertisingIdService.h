#pragma once

#include "kit/core/container/CoreService.h"
#include "kit/core/services/IAdvertisingIdService.h"
#include "kit/core/threads/MainThreadRelay.h"
#include "kit/core/threads/RealtimeDeadline.h"

#include "base/TaskCompletionSource.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <optional>
#include <string>

namespace Tavelund::AdvertisingId {

// One request to the platform at a time, shared by every caller that asks meanwhile; the
// answer is cached and a change of its consent status is raised.
class AdvertisingIdService : public CoreService, public IAdvertisingIdService {
public:
    static void Describe(Utility::TypeRegistry& registry);

    base::Event<Privacy::ConsentStatus>& ConsentStatusChanged() override { return consentStatusChanged; }
    base::Task<AdvertisingIdInfo> GetAdvertisingIdInfoAsync() override;
    Privacy::ConsentStatus GetCachedConsentStatus() const override;

    // The platform's answer, from any thread; it is applied on the main thread.
    void OnAdvertisingIdInfoReceived(AdvertisingIdInfo info);

protected:
    // Asks the platform; the answer comes back through OnAdvertisingIdInfoReceived.
    virtual void FetchAdvertisingIdInfo() = 0;
    virtual std::string TypeName() const = 0;

    void OnInitialize() override;
    void OnDeinitialize() override { }

private:
    void Apply(const AdvertisingIdInfo& info);
    void OnAnswerTimedOut();

    base::Event<Privacy::ConsentStatus> consentStatusChanged;
    bool awaitingNativeResponse = false;
    base::TaskCompletionSource<AdvertisingIdInfo> pendingRequest;
    std::optional<AdvertisingIdInfo> cachedAdvertisingIdInfo;
    Utility::MainThreadRelay mainThread;
    float answerTimeout_ = 10;
    std::unique_ptr<Utility::RealtimeDeadline> answerWait_;
};

} // namespace Tavelund::AdvertisingId
