#pragma once

#include "kit/core/json/JsonMapper.h"
#include "kit/core/services/FirebaseEventParameters.h"

namespace Tavelund::Firebase {

// A fetched configuration as a record.
struct FirebaseRemoteConfigResponse {
    RemoteConfigValues entries;

    static void DescribeJson(Serialization::Json::Fields<FirebaseRemoteConfigResponse>& fields)
    {
        fields.Add("entries", &FirebaseRemoteConfigResponse::entries);
    }
};

} // namespace Tavelund::Firebase
