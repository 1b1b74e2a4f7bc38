/*
 * Holds the ad server connector's settings, each with a usable default, and maps them to JSON by
 * name. The waterfall source and the impression target look the node up by its key and read the
 * server address from it. The query flags and the banner page matter to the waterfall source
 * alone.
 */
#pragma once

#include "kit/core/config/ConfigNode.h"
#include "kit/core/config/IVersionedConfigNode.h"
#include "kit/core/json/JsonFields.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <string>
#include <string_view>

namespace Tavelund::CrossPromo::Vexo {

// The ad server connector's node "CrossPromo.Vexo".
class VexoConfigNode : public Data::ConfigNode, public Data::IVersionedConfigNode {
public:
    static void Describe(Utility::TypeRegistry& registry);

    static constexpr std::string_view ConfigKey = "CrossPromo.Vexo";
    static constexpr std::string_view DevelopmentServiceUrl = "https://vexo-dev.tavelund.com/";
    // UpgradeVersion compares against this text exactly, so a changed letter here would leave
    // stored nodes on the old address.
    static constexpr std::string_view FormerDevelopmentServiceUrl = "http://vexo-dev.tavelund.com/";
    static constexpr std::string_view DefaultEditorIdfa = "6d1a2f3e-0b4c-4e5d-9f60-718293a4b5c6";

    // Requests use just the scheme, host and port of this; VexoEndpoint::Address drops a path or
    // query written here.
    std::string serviceUrl = std::string(DevelopmentServiceUrl);
    // This field is no longer used. Use value from Application Metadata instead.
    std::string appStoreId;
    bool useDifferentAppIdInEditor = false;
    std::string applicationIdentifier;
    std::string editorIdfa = std::string(DefaultEditorIdfa);
    std::string bannerHtmlContainer = "https://content.tavelund.com/vexo/test-banner.html";
    // Each flag counts twice in the waterfall source: it puts the unit into the request, and it
    // lets that unit's part of the answer through.
    bool queryForBanners = true;
    bool queryForEmbeddedSquare = true;
    bool queryForInterstitials = true;
    bool queryForRewarded = true;

    std::string Key() const override { return std::string(ConfigKey); }
    bool UpgradeVersion() override;

    static void DescribeJson(Serialization::Json::Fields<VexoConfigNode>& fields)
    {
        // The quoted names are the stored keys, so a member can be renamed freely but its string
        // can't without losing touch with saved data.
        fields.Add("serviceUrl", &VexoConfigNode::serviceUrl);
        fields.Add("appStoreId", &VexoConfigNode::appStoreId);
        fields.Add("useDifferentAppIdInEditor", &VexoConfigNode::useDifferentAppIdInEditor);
        fields.Add("applicationIdentifier", &VexoConfigNode::applicationIdentifier);
        fields.Add("editorIdfa", &VexoConfigNode::editorIdfa);
        fields.Add("bannerHtmlContainer", &VexoConfigNode::bannerHtmlContainer);
        fields.Add("queryForBanners", &VexoConfigNode::queryForBanners);
        fields.Add("queryForEmbeddedSquare", &VexoConfigNode::queryForEmbeddedSquare);
        fields.Add("queryForInterstitials", &VexoConfigNode::queryForInterstitials);
        fields.Add("queryForRewarded", &VexoConfigNode::queryForRewarded);
        ConfigNode::DescribeJson(fields);
    }
};

} // namespace Tavelund::CrossPromo::Vexo
