/*
 * Maps a request for promotions to JSON fields: which app and device ask, and for which ad units.
 */
#pragma once

#include "kit/core/json/JsonFields.h"

#include <optional>
#include <string>
#include <vector>

namespace Tavelund::CrossPromo::Vexo {

// The body of POST "api/queue".
struct QueuePayload {
    std::string idfa;
    // Optional, so an absent value can be told from an empty one.
    std::optional<std::string> idfv;
    std::string appId;
    std::string regionCode;
    std::string deviceLanguage;
    std::vector<std::string> adUnits;

    static void DescribeJson(Serialization::Json::Fields<QueuePayload>& fields)
    {
        // Here the alias is plain "idfa", unlike "tracking_idfa" in PayloadBase.
        fields.Add("idfa", &QueuePayload::idfa).Alias("idfa");
        fields.Add("idfv", &QueuePayload::idfv).Alias("idfv");
        fields.Add("appId", &QueuePayload::appId).Alias("app_id");
        fields.Add("regionCode", &QueuePayload::regionCode).Alias("device_region");
        fields.Add("deviceLanguage", &QueuePayload::deviceLanguage).Alias("device_language");
        fields.Add("adUnits", &QueuePayload::adUnits).Alias("ad_units");
    }
};

} // namespace Tavelund::CrossPromo::Vexo
