/*
 * Wraps the fetched key/value pairs in a describable type, so that they appear in JSON under a
 * single "entries" field.
 */
#pragma once

#include "kit/core/json/JsonMapper.h"
#include "kit/core/reflection/TypeRegistry.h"
#include "kit/core/services/FirebaseEventParameters.h"

namespace Tavelund::Firebase {

// A fetched configuration as a record.
struct FirebaseRemoteConfigResponse {
    static void Describe(Utility::TypeRegistry& registry);

    // Being a map, it holds one value per key, ordered by key.
    RemoteConfigValues entries;

    static void DescribeJson(Serialization::Json::Fields<FirebaseRemoteConfigResponse>& fields)
    {
        fields.Add("entries", &FirebaseRemoteConfigResponse::entries);
    }
};

} // namespace Tavelund::Firebase
