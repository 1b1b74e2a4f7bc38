/*
 * Answers an advertising-id request from scripted values: SetAnswer stores them, and OnStatic
 * copies them and passes them to the caller's listener through the responder.
 */
#include "platform/android/FakeAdvertisingId.h"

namespace android {

FakeAdvertisingId::FakeAdvertisingId() : FakeJavaClass(JavaClassName, { "fetchAdvertisingIdInfo" })
{
}

void FakeAdvertisingId::SetAnswer(bool limited, std::string identifier, std::string error)
{
    std::lock_guard lock(mutex);
    limitAdTracking = limited;
    id = std::move(identifier);
    errorMessage = std::move(error);
}

// The method name is ignored because the constructor lists just one, and the base class lets no
// other through.
JavaValue FakeAdvertisingId::OnStatic(const std::string&, const JavaArgs& args)
{
    auto listener = args.at(0).As<std::shared_ptr<JavaObject>>();
    JavaArgs answer;
    {
        // The lock covers only the copy. The listener runs without it and so may call SetAnswer,
        // which leaves this answer unchanged.
        std::lock_guard lock(mutex);
        answer = { limitAdTracking, JavaValue::Masked(id), errorMessage };
    }
    responder.Answer([listener, answer] { listener->Call("AdvertisingIdInfoReceived", answer); });
    return {};
}

} // namespace android
