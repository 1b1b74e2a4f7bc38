/*
 * Registers the interface under its name and ties it, through attributes, to a configuration key
 * and an implementing class.
 */
#include "kit/core/threads/IBehaviourHostService.h"

#include "kit/core/reflection/ServiceAttributes.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Host {

void IBehaviourHostService::Describe(Utility::TypeRegistry& registry)
{
    // The class is given as text, so renaming BehaviourHostService's registration means changing
    // it here too.
    registry.Register<Host::IBehaviourHostService>("Tavelund.Host.IBehaviourHostService", "Tavelund.Core")
        .Interface()
        .Base<ICoreService>()
        .Attribute(Initialization::ServiceTypeKeyAttribute {
            "servicesFacade/servicesConfig/behaviourHostServiceType", "Tavelund.Host.BehaviourHostService" })
        .Attribute(Initialization::ServiceInitializationConfigurationAttribute { true });
}

} // namespace Tavelund::Host
