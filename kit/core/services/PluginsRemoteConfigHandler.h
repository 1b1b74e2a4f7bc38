#pragma once

#include "kit/core/config/ConfigNode.h"
#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/TypeRegistry.h"
#include "kit/core/services/IRemoteConfigHandler.h"

#include <string>
#include <string_view>

namespace Tavelund::Initialization {

class PluginsRemoteHandlerConfig : public Data::ConfigNode {
public:
    static void Describe(Utility::TypeRegistry& registry);

    static constexpr std::string_view ConfigKey = "PluginsRemoteHandlerConfig";
    static constexpr std::string_view DefaultAssetName = "Plugins Remote Handler Config Node";

    std::string coreDiffKey = "CORE_CONFIG_DIFF";

    std::string Key() const override { return std::string(ConfigKey); }

    static void DescribeJson(Serialization::Json::Fields<PluginsRemoteHandlerConfig>& fields)
    {
        fields.Add("coreDiffKey", &PluginsRemoteHandlerConfig::coreDiffKey);
        ConfigNode::DescribeJson(fields);
    }
};

// The default handler. Patches would come from a plugins service, which this system does not
// have, so it reports at once that no patch is coming.
class PluginsRemoteConfigHandler : public IRemoteConfigHandler {
public:
    static void Describe(Utility::TypeRegistry& registry);

    bool IsAwaitable() const override { return false; }
    void Initialize(std::function<void()> configDownloadedCallback) override;
    void Deinitialize(std::function<void()> done) override;
};

} // namespace Tavelund::Initialization
