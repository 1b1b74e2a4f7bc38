#pragma once

#include "kit/core/json/JsonMapper.h"

#include <string>

namespace Tavelund::Assets::Config {

struct AssetsServerConfig {
    std::string url;

    static void DescribeJson(Serialization::Json::Fields<AssetsServerConfig>& fields)
    {
        fields.Add("url", &AssetsServerConfig::url);
    }
};

} // namespace Tavelund::Assets::Config
