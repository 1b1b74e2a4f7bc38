/*
 * Lets a test play the part of the user's consent choices for the services that follow them. A
 * test registers the types once, fills the initial statuses if it needs them and starts the kit
 * with the test module. The started service copies those statuses, and from then on Decide changes
 * the copy and tells the listeners.
 */
#pragma once

#include "kit/core/consent/IConsentService.h"
#include "kit/core/container/CoreService.h"
#include "kit/core/container/KitServiceTypes.h"
#include "kit/core/reflection/ReflectionUtility.h"

#include "base/Event.h"

#include <map>
#include <mutex>

namespace kit_test {

// A consent service whose statuses the test decides; the kit's services under test follow it.
class TestConsentService : public Tavelund::CoreService, public Tavelund::Privacy::IConsentService {
public:
    using ConsentType = Tavelund::Privacy::ConsentType;
    using ConsentStatus = Tavelund::Privacy::ConsentStatus;

    // Statuses the next started service begins with.
    static std::map<ConsentType, ConsentStatus>& InitialStatuses()
    {
        // Static because a test fills it before the kit has created the service object.
        static std::map<ConsentType, ConsentStatus> statuses;
        return statuses;
    }

    void Decide(ConsentType type, ConsentStatus status)
    {
        // Stored before the event is raised, so a handler that asks for the status sees the new
        // value.
        statuses[type] = status;
        changed.Raise(type, status);
    }

    void AddConsentStatusChanged(const StatusChangedHandler& handler) override { changed.Add(handler); }
    void RemoveConsentStatusChanged(const StatusChangedHandler& handler) override { changed.Remove(handler); }
    ConsentStatus GetConsentStatus(ConsentType type) override
    {
        // A type without an entry counts as undecided, and looking it up does not add one.
        auto found = statuses.find(type);
        return found == statuses.end() ? ConsentStatus::Unknown : found->second;
    }
    // Changes the status silently: unlike Decide, it raises no event.
    void SetConsentStatus(ConsentType type, ConsentStatus status) override { statuses[type] = status; }
    base::Task<Tavelund::Privacy::ConsentViewResult> AskForConsentAsync(ConsentType) override { return Answer(); }
    base::Task<Tavelund::Privacy::ConsentViewResult> OpenConsentManagementAsync() override { return Answer(); }

protected:
    // Replaces the whole map, so decisions from an earlier start of the same object do not
    // survive.
    void OnInitialize() override { statuses = InitialStatuses(); }
    void OnDeinitialize() override { }

private:
    static base::Task<Tavelund::Privacy::ConsentViewResult> Answer()
    {
        // The task is already complete and its list of states is empty, so callers never wait for
        // a consent view.
        return base::Task<Tavelund::Privacy::ConsentViewResult>::FromResult(
            Tavelund::Privacy::ConsentViewResult(std::vector<Tavelund::Privacy::ConsentState> {}));
    }

    std::map<ConsentType, ConsentStatus> statuses;
    base::Event<ConsentType, ConsentStatus> changed;
};

inline constexpr const char* TestConsentModule = "KitTests.Consent";

inline void EnsureKitServiceTypes()
{
    static std::once_flag once;
    // Fixtures call this before each test, but the registrations are added once per process.
    std::call_once(once, [] {
        Tavelund::Utility::ReflectionUtility::AddTypeRegistration(&Tavelund::RegisterKitServiceTypes);
        Tavelund::Utility::ReflectionUtility::AddTypeRegistration([](Tavelund::Utility::TypeRegistry& registry) {
            registry.Register<TestConsentService>("KitTests.TestConsentService", TestConsentModule)
                .Base<Tavelund::CoreService>()
                .Base<Tavelund::Privacy::IConsentService>();
        });
    });
}

} // namespace kit_test
