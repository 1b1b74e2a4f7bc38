/*
 * Shows the Java privacy popup and turns its closing into granted consents. Show takes the
 * one-screen guard, subscribes to the proxy's controller, reads the configuration and web
 * addresses, sends the texts to Java and then suspends. The closing message raises PopupClosed,
 * whose handler unsubscribes, removes the proxy and completes the pending source, and Show resumes
 * with the result. The subscription must be in place before the popup is shown, and the guard
 * stays held until Show ends.
 */
#include "kit/privacy/views/PrivacyPolicyView.h"

#include "kit/core/container/Core.h"
#include "kit/core/logging/Log.h"
#include "kit/core/services/IApplicationMetadataService.h"
#include "kit/core/utility/NativeProxyUtility.h"
#include "kit/privacy/PrivacyTypes.h"
#include "kit/privacy/views/LocalizationLookup.h"
#include "kit/privacy/views/OpenViewGuard.h"
#include "kit/privacy/views/PrivacyPolicyViewConfigNode.h"

#include "platform/android/JavaClass.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace Tavelund::Privacy {

using Configuration::PrivacyPolicyViewConfigNode;
using Logging::Log;
using Native::NativeProxyUtility;

namespace {

using ClosedHandler = base::Delegate<void()>;

// The order of the members matters, because ChooseTexts fills this struct by position from the
// literal texts.
struct PopupTexts {
    std::string title;
    std::string content;
    std::string termsOfServiceLabel;
    std::string privacyPolicyLabel;
    std::string acknowledgeLabel;
    std::string cancelMessage;
};

// Takes either all six texts from the translations or all six from the node's literals, never a
// mixture. An untranslated key is shown as the key itself; the literal text does not step in for
// it.
PopupTexts ChooseTexts(const PrivacyPolicyViewConfigNode& node)
{
    auto getString = LocalizationLookup::Find();
    // A missing service is an error only when the node asks for localisation. The popup still
    // appears, with the literal texts.
    if (!getString && node.useLocalizationModule)
        Log::Error("There is no Localization module in the project. Check your Privacy Policy View Config Node.");
    if (!getString || !node.useLocalizationModule) {
        // Terms of service come before the privacy policy here, the reverse of the node's own
        // field order. All are strings, so a swap would still compile.
        return { node.popupTitleText, node.popupContentText, node.termsOfServiceButtonLabelText,
            node.privacyPolicyButtonLabelText, node.acknowledgeButtonLabelText, node.cancelMessageText };
    }
    PopupTexts texts;
    texts.title = getString(node.popupTitleKey);
    texts.content = getString(node.popupContentKey);
    texts.termsOfServiceLabel = getString(node.termsOfServiceButtonLabelKey);
    texts.privacyPolicyLabel = getString(node.privacyPolicyButtonLabelKey);
    texts.acknowledgeLabel = getString(node.acknowledgeButtonLabelKey);
    texts.cancelMessage = getString(node.cancelMessageKey);
    return texts;
}

// Returns the controller on the named proxy object. The component type is registered first if the
// engine's registry lacks it, and repeated calls skip that step.
PrivacyPolicyViewController& ProxyController()
{
    auto& registry = engine::Engine::Current().GetRegistry();
    if (!registry.Find<PrivacyPolicyViewController>()) RegisterPrivacyComponents(registry);
    return NativeProxyUtility::GetOrAddNativeProxy<PrivacyPolicyViewController>(PrivacyPolicyView::ProxyObjectName);
}

} // namespace

// The states are taken by value, so they live in the coroutine frame and can still be read after
// the wait.
base::Task<ConsentViewResult> PrivacyPolicyView::Show(std::vector<ConsentState> states)
{
    // typeid of *this gives the dynamic type, so a class derived from this view would count as a
    // type of its own. The guard is a coroutine local and is released on return and on failure
    // alike.
    auto open = OpenViewGuard::TryTake(typeid(*this));
    if (!open) co_return ConsentViewResult(std::string("Can't show multiple consent screens at once"));
    // The reference points into the optional member, so the member must stay filled until the wait
    // below is over.
    auto& pending = taskCompletionSource_.emplace();
    auto& controller = ProxyController();
    controller_ = &controller;
    // Subscribing before the Java calls means that a popup closed at once is not missed.
    controller.PopupClosed += ClosedHandler::Bind<&PrivacyPolicyView::OnPopupClosed>(this);
    try {
        auto node = Core::Config()->GetDeserializedPropertyTree<PrivacyPolicyViewConfigNode>(
            PrivacyPolicyViewConfigNode::ConfigKey);
        std::string privacyPolicyUrl;
        std::string termsOfServiceUrl;
        // Without the metadata service both addresses stay empty strings and the popup is still
        // shown.
        if (auto metadata = Core::GetService<Metadata::IApplicationMetadataService>()) {
            privacyPolicyUrl = metadata->GetPrivacyPolicyUrl(node->useMobileLayoutForWebPages);
            termsOfServiceUrl = metadata->GetTermsOfServiceUrl(node->useMobileLayoutForWebPages);
        } else {
            Log::Error("PrivacyPolicyView has no application metadata service: the popup shows no web addresses.");
        }
        // The pause switch goes in a call of its own before the popup opens, as the show call has
        // no parameter for it.
        ConfigureTosAndPrivacyPolicyPopup(node->pauseGameWhenDisplayingPopup);
        auto texts = ChooseTexts(*node);
        ShowTosAndPrivacyPolicyPopup(texts.title, texts.content, texts.termsOfServiceLabel, texts.privacyPolicyLabel,
            texts.acknowledgeLabel, termsOfServiceUrl, privacyPolicyUrl, texts.cancelMessage);
    } catch (...) {
        // This object goes with the failure, so its handler must too; the proxy waits for a late close.
        Unsubscribe();
        // Empties the source so that the object no longer counts as waiting for a close; the
        // rethrow then ends the guard as well.
        taskCompletionSource_.reset();
        throw;
    }
    // Suspends here until OnPopupClosed completes the source.
    co_await pending.GetTask();
    taskCompletionSource_.reset();
    std::vector<ConsentState> granted;
    // Only the type of each given state is used. An Analytics state comes back Granted whatever
    // its status was, and an empty list gives an empty result.
    for (const auto& state : states)
        granted.emplace_back(state.ConsentType(), ConsentStatus::Granted);
    co_return ConsentViewResult(std::move(granted));
}

// Runs when the controller raises PopupClosed, and finishes the Show that is waiting.
void PrivacyPolicyView::OnPopupClosed()
{
    // Comes before the proxy is removed, while the controller can still be reached to take the
    // handler off.
    Unsubscribe();
    NativeProxyUtility::RemoveNativeProxy<PrivacyPolicyViewController>(ProxyObjectName);
    // With no Show waiting there is nothing to complete, so the close ends here.
    if (!taskCompletionSource_) return;
    // Completing resumes the request, which may drop this view: nothing of it is touched after.
    auto pending = *taskCompletionSource_;
    // The completion goes through a local copy because Show, once resumed, resets the member.
    pending.TrySetResult();
}

// Can be called again without harm: the reference is cleared at the end, and a null controller
// skips the removal.
void PrivacyPolicyView::Unsubscribe()
{
    // The delegate is built anew, so it is matched by method and object and must be bound exactly
    // as in Show.
    if (auto* controller = controller_.Get())
        controller->PopupClosed -= ClosedHandler::Bind<&PrivacyPolicyView::OnPopupClosed>(this);
    controller_ = nullptr;
}

void PrivacyPolicyView::ConfigureTosAndPrivacyPolicyPopup(bool pauseGame)
{
    android::JavaClass(JavaClassName).CallStatic("ConfigureTosAndPrivacyPolicyPopup", pauseGame);
}

// All eight arguments are strings and reach Java by position. Terms of service precede the privacy
// policy in both the labels and the addresses, with the acknowledge label between the two pairs.
void PrivacyPolicyView::ShowTosAndPrivacyPolicyPopup(const std::string& title, const std::string& description,
    const std::string& termsOfServiceLabel, const std::string& privacyPolicyLabel, const std::string& acknowledgeLabel,
    const std::string& termsOfServiceUrl, const std::string& privacyPolicyUrl, const std::string& cancelMessage)
{
    android::JavaClass(JavaClassName)
        .CallStatic("ShowTosAndPrivacyPolicyPopup", title, description, termsOfServiceLabel, privacyPolicyLabel,
            acknowledgeLabel, termsOfServiceUrl, privacyPolicyUrl, cancelMessage);
}

// Registers the view under its interface, and the configuration node with the JSON record made
// from its DescribeJson.
void PrivacyPolicyView::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<PrivacyPolicyView>("Tavelund.Privacy.PrivacyPolicyView", "Tavelund.Privacy").Base<IConsentView>();
    registry
        .Register<PrivacyPolicyViewConfigNode>(
            "Tavelund.Privacy.Configuration.PrivacyPolicyViewConfigNode", "Tavelund.Privacy")
        .Attribute(Tavelund::Serialization::Json::JsonRecordOf<PrivacyPolicyViewConfigNode>());
}

} // namespace Tavelund::Privacy
