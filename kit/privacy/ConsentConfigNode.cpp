/*
 * Registers the consent configuration node in the type registry under its full dotted name, with
 * its JSON record attached as an attribute.
 */
#include "kit/privacy/ConsentConfigNode.h"

#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Privacy::Configuration {

void ConsentConfigNode::Describe(Utility::TypeRegistry& registry)
{
    registry
        .Register<Configuration::ConsentConfigNode>(
            "Tavelund.Privacy.Configuration.ConsentConfigNode", "Tavelund.Privacy")
        .Attribute(Serialization::Json::JsonRecordOf<Configuration::ConsentConfigNode>());
}

} // namespace Tavelund::Privacy::Configuration
