/*
 * Supplies the default HTML bodies of the two consent screens and ties the node's settings to
 * their JSON names. Both bodies are put together from the same constants, so an edit to the shared
 * text shows on both. Bodies, prompts and button labels each have two settings, a translation key
 * and a plain text, and ConsentScreenBase::Text picks between them when a request is built.
 */
#include "kit/privacy/screens/ConsentScreenConfigNode.h"

namespace Tavelund::Privacy::Configuration {

namespace {

constexpr std::string_view BodyStart = "<body style=\"font-family:sans-serif;font-size:1.75em;padding:1em;\">\n";
constexpr std::string_view Heading = "\t<h2>Thank you for downloading the game!</h2>\n";
// Adjacent literals are joined into one string with nothing between them, so the space at the end
// of a piece counts: without it, "consent" and "to" would run together.
constexpr std::string_view Text =
    "\t<p style=\"text-align:justify;\">To keep our games free and show you personalised ads, we ask for your consent "
    "to the processing of your data: Pellora and its partners listed in our privacy policy collect technical data "
    "from your device, including your advertising ID and IP address, to bring you high-quality content and a better "
    "game experience.</p>\n"
    "\t<p>You can withdraw your consent at any time in Settings. Pellora and its partners collect such data to:</p>\n"
    "\t<ul><li>generate gameplay statistics and improve our apps</li><li>understand player interests and offer more "
    "personalized ads</li><li>troubleshoot technical issues</li></ul>\n"
    "\t<p style=\"text-align:justify;\">If you do not consent, you can still use our games, and the ads you receive "
    "are then random and not personalised.</p>\n";
constexpr std::string_view BodyEnd = "</body>";

} // namespace

std::string ConsentScreenConfigNode::DefaultRequestHtmlBody()
{
    // BodyStart opens the body element that BodyEnd closes, so these two must stay outermost.
    return std::string(BodyStart).append(Heading).append(Text).append(BodyEnd);
}

std::string ConsentScreenConfigNode::DefaultManagementHtmlBody()
{
    // Leaves out the heading, which thanks the player for the download and suits only the first
    // request.
    return std::string(BodyStart).append(Text).append(BodyEnd);
}

void ConsentScreenConfigNode::DescribeJson(Serialization::Json::Fields<ConsentScreenConfigNode>& fields)
{
    using Node = ConsentScreenConfigNode;
    // Each string is the name looked for in the configuration's JSON, so changing one cuts off
    // values stored under the old name, while renaming a member only needs its pointer changed
    // here.
    fields.Add("useLocalizationModule", &Node::useLocalizationModule);
    fields.Add("requestHtmlBodyKey", &Node::requestHtmlBodyKey);
    fields.Add("managementHtmlBodyKey", &Node::managementHtmlBodyKey);
    fields.Add("profilingPromptKey", &Node::profilingPromptKey);
    fields.Add("analyticsPromptKey", &Node::analyticsPromptKey);
    fields.Add("over16YoTosPpPromptKey", &Node::over16YoTosPpPromptKey);
    fields.Add("modifyMyDataPromptKey", &Node::modifyMyDataPromptKey);
    fields.Add("removeMyDataPromptKey", &Node::removeMyDataPromptKey);
    fields.Add("tosButtonLabelKey", &Node::tosButtonLabelKey);
    fields.Add("ppButtonLabelKey", &Node::ppButtonLabelKey);
    fields.Add("playButtonLabelKey", &Node::playButtonLabelKey);
    fields.Add("saveButtonLabelKey", &Node::saveButtonLabelKey);
    fields.Add("requestHtmlBody", &Node::requestHtmlBody);
    fields.Add("managementHtmlBody", &Node::managementHtmlBody);
    fields.Add("profilingPrompt", &Node::profilingPrompt);
    fields.Add("analyticsPrompt", &Node::analyticsPrompt);
    fields.Add("over16YoTosPpPrompt", &Node::over16YoTosPpPrompt);
    fields.Add("modifyMyDataPrompt", &Node::modifyMyDataPrompt);
    fields.Add("removeMyDataPrompt", &Node::removeMyDataPrompt);
    fields.Add("termsOfServiceButtonLabel", &Node::termsOfServiceButtonLabel);
    fields.Add("privacyPolicyButtonLabel", &Node::privacyPolicyButtonLabel);
    fields.Add("playButtonLabel", &Node::playButtonLabel);
    fields.Add("saveButtonLabel", &Node::saveButtonLabel);
    fields.Add("useMobileLayoutForWebPages", &Node::useMobileLayoutForWebPages);
    fields.Add("pauseGameWhenDisplayingConsentScreen", &Node::pauseGameWhenDisplayingConsentScreen);
    // Adds the fields of the base node, which would otherwise be missing from the mapping.
    ConfigNode::DescribeJson(fields);
}

} // namespace Tavelund::Privacy::Configuration
