/*
 * Registers the fetched-configuration record with the JSON description that its DescribeJson
 * provides, so the type can be found by its full name.
 */
#include "kit/core/services/FirebaseRemoteConfigResponse.h"

#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Firebase {

void FirebaseRemoteConfigResponse::Describe(Utility::TypeRegistry& registry)
{
    registry
        .Register<FirebaseRemoteConfigResponse>("Tavelund.Firebase.FirebaseRemoteConfigResponse", "Tavelund.Firebase")
        .Attribute(Serialization::Json::JsonRecordOf<FirebaseRemoteConfigResponse>());
}

} // namespace Tavelund::Firebase
