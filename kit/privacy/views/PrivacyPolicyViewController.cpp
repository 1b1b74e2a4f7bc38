/*
 * Turns the Java popup's closing message into the PopupClosed event, which PrivacyPolicyView
 * handles to finish its request.
 */
#include "kit/privacy/views/PrivacyPolicyViewController.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace Tavelund::Privacy {

void PrivacyPolicyViewController::NativePopupClosed(const std::string&)
{
    PopupClosed.Raise();
}

void PrivacyPolicyViewController::Describe(engine::ComponentRegistry& registry)
{
    // The method is registered under a string, so renaming it in C++ leaves the name that messages
    // use unchanged.
    registry.AddComponent<PrivacyPolicyViewController>("PrivacyPolicyViewController")
        .Method<&PrivacyPolicyViewController::NativePopupClosed>("NativePopupClosed");
}

} // namespace Tavelund::Privacy
