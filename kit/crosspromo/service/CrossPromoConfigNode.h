/*
 * Holds the service's settings as structs with defaults and names the JSON key of each field. The
 * node nests one configuration per ad unit, and those share two base fields through a common
 * DescribeJson template. CrossPromoService reads the node under ConfigKey when it starts and falls
 * back to a default-built one while it holds none.
 */
#pragma once

#include "kit/core/config/ConfigNode.h"
#include "kit/core/json/JsonFields.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Tavelund::CrossPromo {

enum class EmbeddedSquareBehaviourOnClick : int32_t { DoNothing = 0, ShowNextVideo = 1, Hide = 2 };
enum class EditorEventBehaviour : int32_t { SendSuccessEvents = 0, SendFailedEvents = 1 };

struct AdUnitConfiguration {
    // Used when a caller asks for a unit without naming a placement; if it is empty, IsAdAvailable
    // for the unit answers false.
    std::string defaultPlacementIdentifier = "default";
    // Passed to StartDownloadingAssets of the unit's queues when a new waterfall arrives.
    int32_t adsDownloadedInAdvance = 1;

    // A template because the field list is typed by the struct being described: the derived
    // structs pass their own list, and pointers to base members convert to it.
    template<class T> static void DescribeJson(Serialization::Json::Fields<T>& fields)
    {
        fields.Add("defaultPlacementIdentifier", &AdUnitConfiguration::defaultPlacementIdentifier);
        fields.Add("adsDownloadedInAdvance", &AdUnitConfiguration::adsDownloadedInAdvance);
    }
};

struct EmbeddedSquareAdUnitConfiguration : AdUnitConfiguration {
    // The field belongs to the base, so its different default has to be set in a constructor: this
    // unit starts from 2, the others from 1.
    EmbeddedSquareAdUnitConfiguration() { adsDownloadedInAdvance = 2; }

    EmbeddedSquareBehaviourOnClick behaviourOnClick = EmbeddedSquareBehaviourOnClick::ShowNextVideo;

    static void DescribeJson(Serialization::Json::Fields<EmbeddedSquareAdUnitConfiguration>& fields)
    {
        fields.Add("behaviourOnClick", &EmbeddedSquareAdUnitConfiguration::behaviourOnClick);
        // Without this call the two shared settings would be missing from this unit's JSON
        // description.
        AdUnitConfiguration::DescribeJson(fields);
    }
};

struct BannerAdUnitConfiguration : AdUnitConfiguration {
    static void DescribeJson(Serialization::Json::Fields<BannerAdUnitConfiguration>& fields)
    {
        AdUnitConfiguration::DescribeJson(fields);
    }
};
struct InterstitialConfiguration : AdUnitConfiguration {
    static void DescribeJson(Serialization::Json::Fields<InterstitialConfiguration>& fields)
    {
        AdUnitConfiguration::DescribeJson(fields);
    }
};
struct RewardedConfiguration : AdUnitConfiguration {
    static void DescribeJson(Serialization::Json::Fields<RewardedConfiguration>& fields)
    {
        AdUnitConfiguration::DescribeJson(fields);
    }
};

// The service's node "CrossPromo".
class CrossPromoConfigNode : public Data::ConfigNode {
public:
    static void Describe(Utility::TypeRegistry& registry);

    // Serves both the lookup in CrossPromoService::Initialize and Key(), which keeps the two names
    // equal.
    static constexpr std::string_view ConfigKey = "CrossPromo";

    // Type name from which the service creates its waterfall source; left empty, the service does
    // not start.
    std::string waterfallsSource;
    EmbeddedSquareAdUnitConfiguration embeddedSquareConfiguration;
    BannerAdUnitConfiguration bannerConfiguration;
    InterstitialConfiguration interstitialConfiguration;
    RewardedConfiguration rewardedConfiguration;
    std::string iosSchemaTranslationUrl;
    // Handed to the download manager once per start, so a later change here has no effect until
    // the next Initialize.
    int32_t maximumConcurrentDownloads = 3;
    EditorEventBehaviour editorEventBehaviour = EditorEventBehaviour::SendSuccessEvents;

    std::string Key() const override { return std::string(ConfigKey); }

    static void DescribeJson(Serialization::Json::Fields<CrossPromoConfigNode>& fields)
    {
        fields.Add("waterfallsSource", &CrossPromoConfigNode::waterfallsSource);
        fields.Add("embeddedSquareConfiguration", &CrossPromoConfigNode::embeddedSquareConfiguration);
        fields.Add("bannerConfiguration", &CrossPromoConfigNode::bannerConfiguration);
        fields.Add("interstitialConfiguration", &CrossPromoConfigNode::interstitialConfiguration);
        fields.Add("rewardedConfiguration", &CrossPromoConfigNode::rewardedConfiguration);
        fields.Add("iosSchemaTranslationUrl", &CrossPromoConfigNode::iosSchemaTranslationUrl);
        fields.Add("maximumConcurrentDownloads", &CrossPromoConfigNode::maximumConcurrentDownloads);
        fields.Add("editorEventBehaviour", &CrossPromoConfigNode::editorEventBehaviour);
        ConfigNode::DescribeJson(fields);
    }
};

} // namespace Tavelund::CrossPromo
