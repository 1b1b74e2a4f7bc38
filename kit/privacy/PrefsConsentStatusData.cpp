/*
 * Keeps each consent status as an integer in the engine's preferences, under a key built from the
 * type. Writing casts the enum to its number and reading casts it back after a range check, so the
 * numbers of ConsentStatus are a stored format and must keep their meaning.
 */
#include "kit/privacy/PrefsConsentStatusData.h"

#include "kit/core/logging/Log.h"
#include "kit/core/reflection/TypeRegistry.h"
#include "kit/privacy/ConsentStatusDataUtility.h"

#include "platform/engine/loop/Prefs.h"
#include "platform/engine/objects/Object.h"

namespace Tavelund::Privacy::Data {

ConsentStatus PrefsConsentStatusData::GetConsentStatus(ConsentType type)
{
    auto key = ConsentStatusDataUtility::GetConsentStatusPrefKey(type);
    int stored = engine::Prefs().GetInt(key);
    // Takes Unknown as the lowest and Denied as the highest status: a new one numbered outside
    // them would be read back as Unknown.
    if (stored < static_cast<int>(ConsentStatus::Unknown) || stored > static_cast<int>(ConsentStatus::Denied)) {
        Logging::Log::ErrorFormat(
            "PrefsConsentStatusData '{0}' holds {1}, which is no consent status; reading it as Unknown.", key, stored);
        return ConsentStatus::Unknown;
    }
    return static_cast<ConsentStatus>(stored);
}

void PrefsConsentStatusData::SetConsentStatus(ConsentType type, ConsentStatus status)
{
    engine::Prefs().SetInt(ConsentStatusDataUtility::GetConsentStatusPrefKey(type), static_cast<int>(status));
}

void PrefsConsentStatusData::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<Data::PrefsConsentStatusData>("Tavelund.Privacy.Data.PrefsConsentStatusData", "Tavelund.Privacy")
        .Base<Data::IConsentStatusData>();
}

} // namespace Tavelund::Privacy::Data
