/*
 * Holds the settings of the native consent screens as plain public fields, whose initialisers are
 * the values a newly made node starts with. Each displayed text comes as a pair, a translation key
 * and a literal text, with a localisation switch beside them. Key gives the name of the node in
 * the configuration, and DescribeJson works on the list that ties a node to its JSON form.
 */
#pragma once

#include "kit/core/config/ConfigNode.h"
#include "kit/core/json/JsonMapper.h"

#include <string>
#include <string_view>

namespace Tavelund::Privacy::Configuration {

// Texts, translation keys and switches of the native consent screens.
class ConsentScreenConfigNode : public Tavelund::Data::ConfigNode {
public:
    static constexpr std::string_view ConfigKey = "consentScreen";
    static constexpr std::string_view DefaultAssetName = "Consent Screen Config Node";

    // The built-in first-run text, and the management text: the same without its heading.
    static std::string DefaultRequestHtmlBody();
    static std::string DefaultManagementHtmlBody();

    bool useLocalizationModule = true;
    // The eleven keys here pair with the eleven texts further down, though not always by name:
    // tosButtonLabelKey belongs to termsOfServiceButtonLabel, and ppButtonLabelKey to
    // privacyPolicyButtonLabel.
    std::string requestHtmlBodyKey = "consent_screen_request_html_body";
    std::string managementHtmlBodyKey = "consent_screen_management_html_body";
    std::string profilingPromptKey = "consent_screen_profiling_prompt";
    std::string analyticsPromptKey = "consent_screen_analytics_prompt";
    std::string over16YoTosPpPromptKey = "consent_screen_16yo_tos_pp_prompt";
    std::string modifyMyDataPromptKey = "consent_screen_modify_data_prompt";
    std::string removeMyDataPromptKey = "consent_screen_remove_data_prompt";
    std::string tosButtonLabelKey = "consent_screen_tos_button_label";
    std::string ppButtonLabelKey = "consent_screen_pp_button_label";
    std::string playButtonLabelKey = "consent_screen_play_button_label";
    std::string saveButtonLabelKey = "consent_screen_save_button_label";
    // The two body initialisers call their functions again for each new node, so a node owns its
    // text and changing it leaves the defaults alone.
    std::string requestHtmlBody = DefaultRequestHtmlBody();
    std::string managementHtmlBody = DefaultManagementHtmlBody();
    std::string profilingPrompt = "Personalized ads and content";
    std::string analyticsPrompt = "Content performance and game/app improvement analytics";
    std::string over16YoTosPpPrompt = "I hereby confirm that I am over 16 years old and have read and agreed to "
                                      "Pellora\u2019s terms of service and privacy policy";
    std::string modifyMyDataPrompt = "Access or modify my data";
    std::string removeMyDataPrompt = "Remove all my data";
    std::string termsOfServiceButtonLabel = "Terms of Service";
    std::string privacyPolicyButtonLabel = "Privacy Policy";
    std::string playButtonLabel = "Play";
    std::string saveButtonLabel = "Save";
    bool useMobileLayoutForWebPages = true;
    bool pauseGameWhenDisplayingConsentScreen = true;

    // Builds a string because ConfigKey is a view; the constant lets code name the node without
    // having an instance.
    std::string Key() const override { return std::string(ConfigKey); }

    static void DescribeJson(Serialization::Json::Fields<ConsentScreenConfigNode>& fields);
};

} // namespace Tavelund::Privacy::Configuration
