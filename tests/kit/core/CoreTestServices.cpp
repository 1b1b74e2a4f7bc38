/*
 * Describes the test services to the kit's type registry, grouped under module names so that a
 * test can scan just the set it needs. Base types and attributes are listed by hand, and
 * dependencies name other types by their registered strings, so a renamed type has to be changed
 * in each place that mentions it. The registrations are handed over once per process, while the
 * journal is one vector shared by the services and the tests.
 */
#include "CoreTestServices.h"

#include "KitTestSupport.h"
#include "kit/core/reflection/ReflectionUtility.h"
#include "kit/core/reflection/ServiceAttributes.h"

#include <mutex>

namespace CoreTests {

using namespace Tavelund;
using namespace Tavelund::Initialization;
using Utility::TypeRegistry;

// The vector is created at first use and then lives until the process ends. It is never cleared
// here, so tests must do that themselves, and it has no lock.
std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

namespace {

void RegisterOrder(TypeRegistry& registry)
{
    constexpr const char* module = "CoreTests.Order";
    registry.Register<IAlpha>("CoreTests.IAlpha", module)
        .Interface()
        .Base<ICoreService>()
        .Attribute(ServiceIdentifyingTypeAttribute {});
    // Orders itself after Beta by the name of the concrete class, while Beta below names an
    // interface and is satisfied by whichever class implements it.
    registry.Register<Gamma>("CoreTests.Gamma", module)
        .Base<AsyncCoreService>()
        .Attribute(InitializeAfterServicesAttribute { { "CoreTests.Beta" } });
    registry.Register<Beta>("CoreTests.Beta", module)
        .Base<CoreService>()
        .Attribute(RequiredServicesAttribute { { "CoreTests.IAlpha" } });
    // The empty list states that Alpha needs nothing, which lets it start first.
    registry.Register<Alpha>("CoreTests.Alpha", module)
        .Base<CoreService>()
        .Base<IAlpha>()
        .Attribute(RequiredServicesAttribute {});
}

// CycleA requires CycleB and CycleB requires CycleA, so neither can come first in any order.
void RegisterCycle(TypeRegistry& registry)
{
    constexpr const char* module = "CoreTests.Cycle";
    registry.Register<CycleA>("CoreTests.CycleA", module)
        .Base<CoreService>()
        .Attribute(RequiredServicesAttribute { { "CoreTests.CycleB" } });
    registry.Register<CycleB>("CoreTests.CycleB", module)
        .Base<CoreService>()
        .Attribute(RequiredServicesAttribute { { "CoreTests.CycleA" } });
}

void RegisterFailing(TypeRegistry& registry)
{
    constexpr const char* module = "CoreTests.Failing";
    registry.Register<Starter>("CoreTests.Starter", module).Base<CoreService>().Attribute(RequiredServicesAttribute {});
    registry.Register<IFailing>("CoreTests.IFailing", module)
        .Interface()
        .Base<ICoreService>()
        .Attribute(ServiceIdentifyingTypeAttribute {})
        .Attribute(ServiceInitializationConfigurationAttribute { true });
    // The order after Starter matters: it ensures that there is a running service to stop when
    // this one reports failure.
    registry.Register<Failing>("CoreTests.Failing", module)
        .Base<AsyncCoreService>()
        .Base<IFailing>()
        .Attribute(RequiredServicesAttribute {})
        .Attribute(InitializeAfterServicesAttribute { { "CoreTests.Starter" } });
}

void RegisterRedundant(TypeRegistry& registry)
{
    constexpr const char* module = "CoreTests.Redundant";
    registry.Register<IShared>("CoreTests.IShared", module)
        .Interface()
        .Base<ICoreService>()
        .Attribute(ServiceIdentifyingTypeAttribute {});
    registry.Register<SharedOne>("CoreTests.SharedOne", module)
        .Base<CoreService>()
        .Base<IShared>()
        .Attribute(RequiredServicesAttribute {});
    registry.Register<SharedTwo>("CoreTests.SharedTwo", module)
        .Base<CoreService>()
        .Base<IShared>()
        .Attribute(RequiredServicesAttribute {});
    // Needy turns the two implementations into a conflict: it requires IShared, and both SharedOne
    // and SharedTwo offer it.
    registry.Register<Needy>("CoreTests.Needy", module)
        .Base<CoreService>()
        .Attribute(RequiredServicesAttribute { { "CoreTests.IShared" } });
}

void RegisterBogus(TypeRegistry& registry)
{
    constexpr const char* module = "CoreTests.Bogus";
    // No class in this module implements the interface, so only the type named in the
    // configuration could supply it. The key is a path into the JSON: servicesFacade, then
    // servicesConfig, then widgetServiceType.
    registry.Register<IWidgetService>("CoreTests.IWidgetService", module)
        .Interface()
        .Base<ICoreService>()
        .Attribute(ServiceTypeKeyAttribute { "servicesFacade/servicesConfig/widgetServiceType", "" })
        .Attribute(ServiceInitializationConfigurationAttribute { true });
    registry.Register<WidgetUser>("CoreTests.WidgetUser", module)
        .Base<CoreService>()
        .Attribute(RequiredServicesAttribute { { "CoreTests.IWidgetService" } });
}

// These classes implement interfaces of the kit itself and are chosen by name under
// servicesConfig. The tests that use them scan "Tavelund.Core" next to this module.
void RegisterFacadeMembers(TypeRegistry& registry)
{
    constexpr const char* module = "CoreTests.Facade";
    registry.Register<FakeLocalization>("CoreTests.FakeLocalization", module)
        .Base<AsyncCoreService>()
        .Base<Localization::ILocalizationService>()
        .Attribute(RequiredServicesAttribute {});
    registry.Register<FakeUI>("CoreTests.FakeUI", module)
        .Base<CoreService>()
        .Base<IUIService>()
        .Attribute(RequiredServicesAttribute {});
    registry.Register<FakeStates>("CoreTests.FakeStates", module)
        .Base<CoreService>()
        .Base<IStateService>()
        .Attribute(RequiredServicesAttribute {});
    registry.Register<FakePlugins>("CoreTests.FakePlugins", module)
        .Base<CoreService>()
        .Base<IPluginsService>()
        .Attribute(RequiredServicesAttribute {});
}

void RegisterOlderDeclarations(TypeRegistry& registry)
{
    constexpr const char* module = "CoreTests.Older";
    registry.Register<IOldWidget>("CoreTests.IOldWidget", module)
        .Interface()
        .Base<ICoreService>()
        .Attribute(ObsoleteAttribute { "Use INewWidget" });
    // Deriving from the obsolete interface is what links old and new: a service that implements
    // INewWidget also meets a requirement for IOldWidget.
    registry.Register<INewWidget>("CoreTests.INewWidget", module)
        .Interface()
        .Base<IOldWidget>()
        .Attribute(ServiceIdentifyingTypeAttribute {});
    // Uses RequiredModulesAttribute where the other modules use RequiredServicesAttribute; both
    // have to order the start in the same way.
    registry.Register<OldStyleUser>("CoreTests.OldStyleUser", module)
        .Base<CoreService>()
        .Attribute(RequiredModulesAttribute { { "CoreTests.IOldWidget" } });
    registry.Register<NewWidget>("CoreTests.NewWidget", module)
        .Base<CoreService>()
        .Base<INewWidget>()
        .Attribute(RequiredModulesAttribute {});
    // Has a module of its own because its requirement can never be met; inside "CoreTests.Older"
    // it would fail that module's start as well.
    registry.Register<LostUser>("CoreTests.LostUser", "CoreTests.Lost")
        .Base<CoreService>()
        .Attribute(RequiredServicesAttribute { { "CoreTests.NoSuchService" } });
}

} // namespace

void EnsureCoreTestTypes()
{
    kit_test::EnsureTestTypes();
    static std::once_flag once;
    // The fixture calls this function before every test, but the callback must be added only once,
    // or the same types would be registered repeatedly.
    std::call_once(once, [] {
        Utility::ReflectionUtility::AddTypeRegistration([](TypeRegistry& registry) {
            RegisterOrder(registry);
            RegisterCycle(registry);
            RegisterFailing(registry);
            RegisterRedundant(registry);
            RegisterBogus(registry);
            RegisterFacadeMembers(registry);
            RegisterOlderDeclarations(registry);
            // Not a service, so it has no service base and no attributes. Its module is not
            // scanned by the test that uses it; the handler is found by the type name in the
            // configuration.
            registry.Register<ThrowingHandler>("CoreTests.ThrowingHandler", "CoreTests.Handler")
                .Base<IRemoteConfigHandler>();
        });
    });
}

} // namespace CoreTests
