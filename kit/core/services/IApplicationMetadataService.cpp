/*
 * Registers the metadata service interface under its full type name; ApplicationMetadataService
 * names this interface as a base in its own registration.
 */
#include "kit/core/services/IApplicationMetadataService.h"

#include "kit/core/container/ServiceRegistration.h"
#include "kit/core/reflection/ServiceAttributes.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Metadata {

void IApplicationMetadataService::Describe(Utility::TypeRegistry& registry)
{
    DescribeIdentifyingService<IApplicationMetadataService>(
        registry, "Tavelund.Metadata.IApplicationMetadataService", "Tavelund.Metadata", false);
}

} // namespace Tavelund::Metadata
