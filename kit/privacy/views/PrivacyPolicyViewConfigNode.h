/*
 * Holds the settings of the privacy-policy popup, with initialisers that give a new node a full
 * set of English texts. PrivacyPolicyView fetches the node by ConfigKey and reads either the keys
 * or the literal texts, depending on useLocalizationModule and on whether a localisation service
 * exists. DescribeJson ties the fields to their JSON names.
 */
#pragma once

#include "kit/core/config/ConfigNode.h"
#include "kit/core/json/JsonMapper.h"

#include <string>
#include <string_view>

namespace Tavelund::Privacy::Configuration {

// Texts, translation keys and switches of the native privacy-policy popup; its web addresses
// come from the application metadata.
class PrivacyPolicyViewConfigNode : public Tavelund::Data::ConfigNode {
public:
    // PrivacyPolicyView looks the node up with this constant and Key returns the same text, so the
    // two cannot drift apart.
    static constexpr std::string_view ConfigKey = "core.default_pp_screen";
    static constexpr std::string_view DefaultAssetName = "Privacy Policy View Config Node";

    // Handed to the metadata service for both addresses, privacy policy and terms of service.
    bool useMobileLayoutForWebPages = true;
    // Sent to Java just before the popup is shown.
    bool pauseGameWhenDisplayingPopup = true;
    // When false, the literal texts are used without a log message. When true but no service
    // exists, the same texts are used after a logged error.
    bool useLocalizationModule = true;
    // Six keys, matched by the six texts below. A key without a translation appears on the popup
    // as it is written here.
    std::string popupTitleKey = "pp_popup_title";
    std::string popupContentKey = "pp_popup_contents_both";
    std::string privacyPolicyButtonLabelKey = "pp_privacy_policy_button_label";
    std::string termsOfServiceButtonLabelKey = "pp_tos_button_label";
    std::string acknowledgeButtonLabelKey = "pp_ack_button_label";
    std::string cancelMessageKey = "pp_cancel_label";
    // These texts are read only when translations are off or unavailable, so changing one has no
    // effect on a localised popup.
    std::string popupTitleText = "Important Notice";
    std::string popupContentText = "I confirm I have read and accept the Privacy Policy and Terms of Service.";
    std::string privacyPolicyButtonLabelText = "Privacy Policy";
    std::string termsOfServiceButtonLabelText = "Terms of Service";
    std::string acknowledgeButtonLabelText = "Accept & Continue";
    std::string cancelMessageText = "You need to accept the privacy policy first.";

    std::string Key() const override { return std::string(ConfigKey); }

    // A new field needs a line here too, or this mapping does not carry it.
    static void DescribeJson(Serialization::Json::Fields<PrivacyPolicyViewConfigNode>& fields)
    {
        using Node = PrivacyPolicyViewConfigNode;
        // The JSON name is a string apart from the member pointer: renaming a member is harmless
        // to stored configurations as long as its string stays the same.
        fields.Add("useMobileLayoutForWebPages", &Node::useMobileLayoutForWebPages);
        fields.Add("pauseGameWhenDisplayingPopup", &Node::pauseGameWhenDisplayingPopup);
        fields.Add("useLocalizationModule", &Node::useLocalizationModule);
        fields.Add("popupTitleKey", &Node::popupTitleKey);
        fields.Add("popupContentKey", &Node::popupContentKey);
        fields.Add("privacyPolicyButtonLabelKey", &Node::privacyPolicyButtonLabelKey);
        fields.Add("termsOfServiceButtonLabelKey", &Node::termsOfServiceButtonLabelKey);
        fields.Add("acknowledgeButtonLabelKey", &Node::acknowledgeButtonLabelKey);
        fields.Add("cancelMessageKey", &Node::cancelMessageKey);
        fields.Add("popupTitleText", &Node::popupTitleText);
        fields.Add("popupContentText", &Node::popupContentText);
        fields.Add("privacyPolicyButtonLabelText", &Node::privacyPolicyButtonLabelText);
        fields.Add("termsOfServiceButtonLabelText", &Node::termsOfServiceButtonLabelText);
        fields.Add("acknowledgeButtonLabelText", &Node::acknowledgeButtonLabelText);
        fields.Add("cancelMessageText", &Node::cancelMessageText);
        // Passes the same list on to the base class, after the node's own fields.
        ConfigNode::DescribeJson(fields);
    }
};

} // namespace Tavelund::Privacy::Configuration
