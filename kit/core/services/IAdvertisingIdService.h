#pragma once

#include "kit/core/container/ICoreService.h"
#include "kit/core/services/AdvertisingIdInfo.h"

#include "base/Event.h"
#include "base/Task.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::AdvertisingId {

// The advertising identifier and the consent status that follows from the user's
// limit-ad-tracking choice. Changes are raised on the main thread.
class IAdvertisingIdService : public virtual ICoreService {
public:
    static void Describe(Utility::TypeRegistry& registry);

    virtual base::Event<Privacy::ConsentStatus>& ConsentStatusChanged() = 0;
    // Calls made while a request is pending share its answer.
    virtual base::Task<AdvertisingIdInfo> GetAdvertisingIdInfoAsync() = 0;
    // Unknown before the first answer.
    virtual Privacy::ConsentStatus GetCachedConsentStatus() const = 0;
};

} // namespace Tavelund::AdvertisingId
