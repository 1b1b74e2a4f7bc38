/*
 * Registers the remote-configuration node with the JSON record built from its DescribeJson, under
 * a full type name and the Firebase group name.
 */
#include "kit/core/services/FirebaseRemoteConfigConfigNode.h"

#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Initialization {

void FirebaseRemoteConfigConfigNode::Describe(Utility::TypeRegistry& registry)
{
    registry
        .Register<FirebaseRemoteConfigConfigNode>(
            "Tavelund.Initialization.FirebaseRemoteConfigConfigNode", "Tavelund.Firebase")
        .Attribute(Serialization::Json::JsonRecordOf<FirebaseRemoteConfigConfigNode>());
}

} // namespace Tavelund::Initialization
