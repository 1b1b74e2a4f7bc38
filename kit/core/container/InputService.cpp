/*
 * Registers the input interface, bound from configuration, and the built-in service that
 * implements it. The two are tied together by a type name in text.
 */
#include "kit/core/container/InputService.h"

#include "kit/core/container/ServiceRegistration.h"
#include "kit/core/reflection/ServiceAttributes.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Input {

void IInputService::Describe(Utility::TypeRegistry& registry)
{
    DescribeBoundService<Input::IInputService>(
        registry, "Tavelund.Input.IInputService", "inputServiceType", "Tavelund.Input.InputService", true);
}

void InputService::Describe(Utility::TypeRegistry& registry)
{
    // This full name has to stay equal to the default type given for IInputService above, because
    // the binding looks the implementation up by name.
    registry.Register<Input::InputService>("Tavelund.Input.InputService", "Tavelund.Core")
        .Base<CoreService>()
        .Base<Input::IInputService>()
        .Attribute(Initialization::RequiredServicesAttribute {})
        .Attribute(Initialization::InitializeAfterServicesAttribute {
            { "Tavelund.FilteredLoggerConfigurator.ILoggerConfiguratorService" } });
}

} // namespace Tavelund::Input
