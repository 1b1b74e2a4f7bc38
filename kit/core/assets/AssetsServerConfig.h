/*
 * Holds the base url of a download server, which the service combines with a variant's
 * serverRelativePath to get the download url.
 */
#pragma once

#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <string>

namespace Tavelund::Assets::Config {

struct AssetsServerConfig {
    static void Describe(Utility::TypeRegistry& registry);

    std::string url;

    static void DescribeJson(Serialization::Json::Fields<AssetsServerConfig>& fields)
    {
        fields.Add("url", &AssetsServerConfig::url);
    }
};

} // namespace Tavelund::Assets::Config
