/*
 * Puts two sources of consent status behind one interface. The advertising identifier's status is
 * read from its service and its changes are raised as an event, while the other types are read
 * from the store whose type is named in configuration. Writes go to the store for every type.
 * Either source may be absent, and a read from it then gives Unknown.
 */
#include "kit/privacy/ConsentStatusController.h"

#include "kit/core/container/Core.h"
#include "kit/core/logging/Log.h"
#include "kit/core/reflection/ReflectionUtility.h"

#include <optional>

namespace Tavelund::Privacy::Data {

using AdvertisingId::IAdvertisingIdService;
using Utility::ReflectionUtility;

namespace {

using AdvertisingIdHandler = base::Delegate<void(ConsentStatus)>;

// Holds the identifier's answer, never its service: a wait still running at shutdown must not
// keep the service that would cancel it.
base::Task<> WaitFor(std::optional<base::Task<AdvertisingId::AdvertisingIdInfo>> advertisingId,
    std::shared_ptr<IConsentStatusData> store)
{
    if (advertisingId) co_await *advertisingId;
    if (store) co_await store->WaitForInitialization();
}

} // namespace

ConsentStatusController::ConsentStatusController(const std::string& typeName)
{
    // Former names are tried too, so a renamed store type can still be resolved from an older
    // configuration.
    if (const auto* type = ReflectionUtility::GetTypeIncludingFormerNames(typeName))
        consentStatusData_ = ReflectionUtility::CreateInstance<IConsentStatusData>(type);
    if (!consentStatusData_) {
        Logging::Log::ErrorFormat(
            "{0} could not create instance of '{1}'. Consent statuses won't be saved. Check '{2}'",
            "ConsentStatusController", typeName, "ConsentConfigNode");
    }
    if (auto service = Core::GetService<IAdvertisingIdService>()) {
        // Held weakly, so the controller does not prolong the service's life; the destructor
        // unsubscribes only if the service still exists.
        advertisingIdService_ = service;
        service->ConsentStatusChanged() +=
            AdvertisingIdHandler::Bind<&ConsentStatusController::OnAdvertisingIdStatusChanged>(this);
    }
}

ConsentStatusController::~ConsentStatusController()
{
    if (auto service = advertisingIdService_.lock())
        service->ConsentStatusChanged() -=
            AdvertisingIdHandler::Bind<&ConsentStatusController::OnAdvertisingIdStatusChanged>(this);
}

base::Task<> ConsentStatusController::WaitForInitialization()
{
    std::optional<base::Task<AdvertisingId::AdvertisingIdInfo>> answer;
    // The service is locked only long enough to obtain the answer task. This is a plain function
    // and WaitFor owns what it is given, so the wait does not depend on the controller's lifetime.
    if (auto service = advertisingIdService_.lock()) answer = service->GetAdvertisingIdInfoAsync();
    return WaitFor(std::move(answer), consentStatusData_);
}

ConsentStatus ConsentStatusController::GetConsentStatus(ConsentType type)
{
    if (type == ConsentType::AdvertisingIdentifier) {
        auto service = advertisingIdService_.lock();
        return service ? service->GetCachedConsentStatus() : ConsentStatus::Unknown;
    }
    return consentStatusData_ ? consentStatusData_->GetConsentStatus(type) : ConsentStatus::Unknown;
}

ConsentStatus ConsentStatusController::GetStoredConsentStatus(ConsentType type) const
{
    return consentStatusData_ ? consentStatusData_->GetConsentStatus(type) : ConsentStatus::Unknown;
}

void ConsentStatusController::SetConsentStatus(ConsentType type, ConsentStatus status)
{
    // The advertising identifier is written here as well, though GetConsentStatus reads it from
    // the service; GetStoredConsentStatus shows the written value.
    if (consentStatusData_) consentStatusData_->SetConsentStatus(type, status);
}

base::Task<bool> ConsentStatusController::SaveConsentStatuses()
{
    // Without a store the caller gets a task that already holds false, so it can be awaited either
    // way.
    return consentStatusData_ ? consentStatusData_->SaveConsentStatuses() : base::Task<bool>::FromResult(false);
}

void ConsentStatusController::OnAdvertisingIdStatusChanged(ConsentStatus status)
{
    ConsentStatusChanged.Raise(ConsentType::AdvertisingIdentifier, status);
}

} // namespace Tavelund::Privacy::Data
