/*
 * Maps the data of one reported display to JSON fields, with the identity fields in a base struct
 * of their own. DescribeJson of the payload adds the base fields first and then its own, each with
 * an alias.
 */
#pragma once

#include "kit/core/json/JsonFields.h"

#include <optional>
#include <string>

namespace Tavelund::CrossPromo::Vexo {

struct PayloadBase {
    std::string idfa;
    std::optional<std::string> idfv;
    std::string appId;

    // A template, so that a derived payload can pass its own Fields<T> and still have the base
    // members registered.
    template<class T> static void DescribeJson(Serialization::Json::Fields<T>& fields)
    {
        fields.Add("idfa", &PayloadBase::idfa).Alias("tracking_idfa");
        fields.Add("idfv", &PayloadBase::idfv).Alias("tracking_idfv");
        fields.Add("appId", &PayloadBase::appId).Alias("app_id");
    }
};

// The body of POST "api/event": one display of a house ad.
struct EventPayload : PayloadBase {
    std::string eventType = "display";
    std::string adUnitType;
    std::string promotedAppName;
    std::string promotedAppId;
    std::string promotedAppType;
    std::string clickTrackingUrl;
    std::string assetUrl;

    static void DescribeJson(Serialization::Json::Fields<EventPayload>& fields)
    {
        PayloadBase::DescribeJson(fields);
        fields.Add("eventType", &EventPayload::eventType).Alias("event_type");
        // The aliases do not always follow the member: adUnitType goes with "placement_name", and
        // clickTrackingUrl further down with "url".
        fields.Add("adUnitType", &EventPayload::adUnitType).Alias("placement_name");
        fields.Add("promotedAppName", &EventPayload::promotedAppName).Alias("promoted_app_name");
        fields.Add("promotedAppId", &EventPayload::promotedAppId).Alias("promoted_app_id");
        fields.Add("promotedAppType", &EventPayload::promotedAppType).Alias("promoted_app_type");
        fields.Add("clickTrackingUrl", &EventPayload::clickTrackingUrl).Alias("url");
        fields.Add("assetUrl", &EventPayload::assetUrl).Alias("asset");
    }
};

} // namespace Tavelund::CrossPromo::Vexo
