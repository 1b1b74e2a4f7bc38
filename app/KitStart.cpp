#include "app/KitStart.h"

#include "kit/core/services/Application.h"
#include "kit/core/reflection/ReflectionUtility.h"
#include "kit/core/utility/SystemLocaleProvider.h"
#include "kit/core/threads/ThreadUtility.h"
#include "kit/privacy/PrivacyTypes.h"
#include "platform/android/JavaFakes.h"

namespace app {

android::JavaFakes PrepareKit(bool grantConsent) {
    static bool registered = false;
    if (!registered) {
        Tavelund::Utility::ReflectionUtility::AddTypeRegistration(&Tavelund::Privacy::RegisterPrivacyTypes);
        registered = true;
    }
    auto fakes = android::JavaFakes::Install();
    fakes.consentScreen->SetGrantAll(grantConsent);
    // Kept for the frame loop to deliver from a Java thread between frames, so runs repeat.
    fakes.consentScreen->responder.SetMode(android::AnswerMode::Later);
    fakes.privacyPopup->responder.SetMode(android::AnswerMode::Later);
    Tavelund::Host::Application::CacheRuntimeValues();
    Tavelund::Metadata::SystemLocaleProvider::Initialize();
    Tavelund::Utility::ThreadUtility::SetMainThreadId();
    return fakes;
}

} // namespace app
