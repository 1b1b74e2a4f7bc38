#pragma once

#include "kit/core/json/JsonFields.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tavelund::Assets {

// The sidecar of one cached file.
struct AssetMetadata {
    uint32_t fileVersion = 0;
    // The "Content-Type" header as received; none when the answer had none.
    std::optional<std::string> mimeType;
    std::string fileExtension;

    static void DescribeJson(Serialization::Json::Fields<AssetMetadata>& fields)
    {
        fields.Add("fileVersion", &AssetMetadata::fileVersion);
        fields.Add("mimeType", &AssetMetadata::mimeType);
        fields.Add("fileExtension", &AssetMetadata::fileExtension);
    }
};

} // namespace Tavelund::Assets
