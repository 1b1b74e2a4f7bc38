/*
 * Maps the server's answer to a tree: QueueResponse points to the ad units, each unit can hold a
 * list of promotions, and each promotion points to its creative addresses. The two pointers start
 * null and the lists start unset, so a reader has to check each level before going down to the
 * next.
 */
#pragma once

#include "kit/core/json/JsonFields.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavelund::CrossPromo::Vexo {

// Creative addresses of one promotion; each kind fills the members it has.
struct QueueAssets {
    std::string standardBannerUrl;
    std::string ipadBannerUrl;
    std::string videoUrl;
    std::string htmlUrl;

    static void DescribeJson(Serialization::Json::Fields<QueueAssets>& fields)
    {
        // The aliases drop the "BannerUrl" and "Url" endings, so "ipad" stands for ipadBannerUrl.
        fields.Add("standardBannerUrl", &QueueAssets::standardBannerUrl).Alias("standard");
        fields.Add("ipadBannerUrl", &QueueAssets::ipadBannerUrl).Alias("ipad");
        fields.Add("videoUrl", &QueueAssets::videoUrl).Alias("video");
        fields.Add("htmlUrl", &QueueAssets::htmlUrl).Alias("html");
    }
};

// One promotion of any unit.
struct QueueResponseElement {
    std::string appId;
    std::string appStoreProductPageId;
    std::string alternativeClickUrl;
    std::string appName;
    std::string clickUrl;
    std::string impressionUrl;
    std::string mediaType;
    std::shared_ptr<QueueAssets> assets;

    // A new member stays out of the JSON mapping until it is added here.
    static void DescribeJson(Serialization::Json::Fields<QueueResponseElement>& fields)
    {
        fields.Add("appId", &QueueResponseElement::appId).Alias("app_id");
        fields.Add("appStoreProductPageId", &QueueResponseElement::appStoreProductPageId)
            .Alias("app_store_product_page_id");
        fields.Add("alternativeClickUrl", &QueueResponseElement::alternativeClickUrl).Alias("alternative_click_url");
        fields.Add("appName", &QueueResponseElement::appName).Alias("app_name");
        fields.Add("clickUrl", &QueueResponseElement::clickUrl).Alias("click_url");
        fields.Add("impressionUrl", &QueueResponseElement::impressionUrl).Alias("impression_url");
        // The alias is "app_type" although the member is called mediaType.
        fields.Add("mediaType", &QueueResponseElement::mediaType).Alias("app_type");
        fields.Add("assets", &QueueResponseElement::assets).Alias("assets");
    }
};

// One optional list per ad unit, each independent of the others; an unset list can be told from an
// empty one.
struct QueueAdUnits {
    std::optional<std::vector<QueueResponseElement>> banners;
    std::optional<std::vector<QueueResponseElement>> interstitials;
    std::optional<std::vector<QueueResponseElement>> rewarded;
    std::optional<std::vector<QueueResponseElement>> embeddedSquares;

    static void DescribeJson(Serialization::Json::Fields<QueueAdUnits>& fields)
    {
        fields.Add("banners", &QueueAdUnits::banners).Alias("banner");
        fields.Add("interstitials", &QueueAdUnits::interstitials).Alias("interstitial");
        fields.Add("rewarded", &QueueAdUnits::rewarded).Alias("rewarded");
        // Embedded squares come under "video" here, the same word that QueueAssets uses for its
        // video address.
        fields.Add("embeddedSquares", &QueueAdUnits::embeddedSquares).Alias("video");
    }
};

// The answer of POST "api/queue".
struct QueueResponse {
    std::string appId;
    std::shared_ptr<QueueAdUnits> queueAdUnits;

    static void DescribeJson(Serialization::Json::Fields<QueueResponse>& fields)
    {
        // The top level uses "app", while each promotion uses "app_id" for its own appId.
        fields.Add("appId", &QueueResponse::appId).Alias("app");
        fields.Add("queueAdUnits", &QueueResponse::queueAdUnits).Alias("ad_units");
    }
};

} // namespace Tavelund::CrossPromo::Vexo
