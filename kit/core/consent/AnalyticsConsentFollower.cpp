/*
 * Passes the analytics decision from the consent service to a callback: the one in force at start
 * and each later one. Start subscribes and then sends the current status down the same path as
 * change events. Stop, which the destructor also calls, ends the subscription.
 */
#include "kit/core/consent/AnalyticsConsentFollower.h"

#include "kit/core/container/Core.h"
#include "kit/core/logging/Log.h"

namespace Tavelund::Firebase {

using Privacy::ConsentStatus;
using Privacy::ConsentType;

void AnalyticsConsentFollower::Start(const char* owner)
{
    // A repeated Start drops the earlier subscription first, so no handler is left registered
    // twice.
    Stop();
    auto service = Core::GetService<Privacy::IConsentService>();
    if (!service) {
        Logging::Log::WarningFormat("{0} found no IConsentService; analytics consent stays unset.", owner);
        return;
    }
    consentService = service;
    // Subscribed even when already decided, so that a later withdrawal is followed.
    service->AddConsentStatusChanged(
        Privacy::IConsentService::StatusChangedHandler::Bind<&AnalyticsConsentFollower::OnConsentStatusChanged>(this));
    Apply(service->GetConsentStatus(ConsentType::Analytics));
}

void AnalyticsConsentFollower::Stop()
{
    // The service is only held weakly; one that is already gone needs no unsubscribing.
    if (auto service = consentService.lock()) {
        service->RemoveConsentStatusChanged(
            Privacy::IConsentService::StatusChangedHandler::Bind<&AnalyticsConsentFollower::OnConsentStatusChanged>(
                this));
    }
    consentService.reset();
}

void AnalyticsConsentFollower::OnConsentStatusChanged(ConsentType type, ConsentStatus status)
{
    if (type == ConsentType::Analytics) Apply(status);
}

void AnalyticsConsentFollower::Apply(ConsentStatus status)
{
    // Unknown calls nothing, so the receiver keeps its present setting until there is a decision.
    if (status == ConsentStatus::Granted)
        apply(true);
    else if (status == ConsentStatus::Denied)
        apply(false);
}

} // namespace Tavelund::Firebase
