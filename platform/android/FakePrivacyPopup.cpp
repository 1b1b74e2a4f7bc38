/*
 * Checks the show call and hands the closing message to the responder, whose mode decides when and
 * on which thread it is sent.
 */
#include "platform/android/FakePrivacyPopup.h"

#include "platform/android/JavaSceneMessages.h"

namespace android {

FakePrivacyPopup::FakePrivacyPopup()
    : FakeJavaClass(JavaClassName, { "ConfigureTosAndPrivacyPolicyPopup", "ShowTosAndPrivacyPolicyPopup" })
{
    responder.SetMode(AnswerMode::OtherThread);
}

void FakePrivacyPopup::SendClosed()
{
    JavaSceneMessages::Send(ProxyObjectName, "NativePopupClosed", "");
}

JavaValue FakePrivacyPopup::OnStatic(const std::string& method, const JavaArgs& args)
{
    if (method == "ShowTosAndPrivacyPolicyPopup") {
        // Checked before answering, so a show with seven arguments throws and no closing message
        // follows.
        if (args.size() != 8)
            throw JavaException("java.lang.NoSuchMethodError", "ShowTosAndPrivacyPolicyPopup takes eight strings");
        responder.Answer(&FakePrivacyPopup::SendClosed);
    }
    return {};
}

} // namespace android
