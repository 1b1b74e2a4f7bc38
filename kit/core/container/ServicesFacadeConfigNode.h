/*
 * Holds the settings that steer the start of the services: whether it is automatic, how the remote
 * configuration is awaited, and which implementation each bound service uses. The node nests
 * ServicesConfig, and each struct lists its JSON fields in its own DescribeJson. The field names
 * also form the property paths under which ServiceInitializer looks up implementations, so they
 * are part of a contract beyond the JSON text.
 */
#pragma once

#include "kit/core/config/ConfigNode.h"
#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tavelund::Initialization {

// The implementation type name of each configuration-bound service; empty takes the default.
struct ServicesConfig {
    // Each value is a full type name. A non-empty value that names no type does not bring back the
    // default; the service is then left without an implementation.
    std::string assetsServiceType;
    std::string advertsServiceType;
    std::string audioServiceType;
    std::string dataServiceType;
    std::string localizationServiceType;
    std::string loggerConfiguratorServiceType;
    std::string pluginsServiceType;
    std::string stateServiceType;
    std::string dateTimeServiceType;

    static void DescribeJson(Serialization::Json::Fields<ServicesConfig>& fields)
    {
        // These names must match the keys given to DescribeBoundService. For example,
        // "localizationServiceType" is read there as
        // "servicesFacade/servicesConfig/localizationServiceType".
        fields.Add("assetsServiceType", &ServicesConfig::assetsServiceType);
        fields.Add("advertsServiceType", &ServicesConfig::advertsServiceType);
        fields.Add("audioServiceType", &ServicesConfig::audioServiceType);
        fields.Add("dataServiceType", &ServicesConfig::dataServiceType);
        fields.Add("localizationServiceType", &ServicesConfig::localizationServiceType);
        fields.Add("loggerConfiguratorServiceType", &ServicesConfig::loggerConfiguratorServiceType);
        fields.Add("pluginsServiceType", &ServicesConfig::pluginsServiceType);
        fields.Add("stateServiceType", &ServicesConfig::stateServiceType);
        fields.Add("dateTimeServiceType", &ServicesConfig::dateTimeServiceType);
    }
};

class ServicesFacadeConfigNode : public Data::ConfigNode {
public:
    static void Describe(Utility::TypeRegistry& registry);

    // First segment of the property paths that DescribeBoundService builds; changing it here alone
    // would cut the services off from their configured types.
    static constexpr std::string_view ConfigKey = "servicesFacade";
    static constexpr std::string_view DefaultAssetName = "Services Facade Config Node";

    bool initializeCoreAutomatically = true;
    // Matched as text, so renaming that class means changing this default too.
    std::string remoteConfigHandlerTypeName = "Tavelund.Initialization.PluginsRemoteConfigHandler";
    bool waitForRemoteConfig = false;
    // Seconds of real time the start waits for the remote configuration before it goes on without it.
    float remoteConfigTimeout = 10;
    ServicesConfig servicesConfig;
    // Full names of implementation types whose failed start does not fail the kit's start.
    std::vector<std::string> ignoredInitializationFailureTypes;

    std::string Key() const override { return std::string(ConfigKey); }

    static void DescribeJson(Serialization::Json::Fields<ServicesFacadeConfigNode>& fields)
    {
        fields.Add("initializeCoreAutomatically", &ServicesFacadeConfigNode::initializeCoreAutomatically);
        fields.Add("remoteConfigHandlerTypeName", &ServicesFacadeConfigNode::remoteConfigHandlerTypeName);
        fields.Add("waitForRemoteConfig", &ServicesFacadeConfigNode::waitForRemoteConfig);
        fields.Add("remoteConfigTimeout", &ServicesFacadeConfigNode::remoteConfigTimeout);
        // The nested struct becomes the second path segment, "servicesConfig".
        fields.Add("servicesConfig", &ServicesFacadeConfigNode::servicesConfig);
        fields.Add("ignoredInitializationFailureTypes", &ServicesFacadeConfigNode::ignoredInitializationFailureTypes);
        // Adds the fields of the base node, which would otherwise be left out of the record.
        ConfigNode::DescribeJson(fields);
    }
};

} // namespace Tavelund::Initialization
