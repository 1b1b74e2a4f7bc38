/*
 * Carries one consent request to the Java screen and its answer back. RequestDisplay keeps the
 * callback and passes the request as JSON, with this object as the listener; Java answers through
 * ConsentUpdated, whose string is moved to the main thread, parsed and given to the callback. An
 * unreadable answer reaches the callback as null.
 */
#include "kit/privacy/screens/AndroidConsentScreenNativeProxy.h"

#include "kit/core/json/Json.h"
#include "kit/core/logging/Log.h"
#include "kit/core/threads/ThreadUtility.h"
#include "kit/privacy/views/ShortTypeName.h"

#include "platform/android/JavaClass.h"

namespace Tavelund::Privacy::Android {

using Logging::Log;
using Serialization::ConsentResponse;
using Tavelund::Serialization::Json::Json;

namespace {

// An answer that is no JSON object with its list of lines is refused, so the request ends
// with an error instead of waiting for ever.
std::shared_ptr<ConsentResponse> ReadResponse(const std::string& json)
{
    try {
        auto tree = Json::GetPropertyTreeFromJson(json);
        // An array, or an object without the list such as {}, skips the return and ends at the
        // second error below.
        if (tree && !tree->HasSequentialLayout && tree->ContainsKey("consents"))
            return Json::DeserializeFromPropertyTree<ConsentResponse>(tree);
    } catch (const std::exception& error) {
        Log::ErrorFormat(
            "{0} the consent screen's answer is not JSON: {1}", "AndroidConsentScreenNativeProxy", error.what());
        return nullptr;
    }
    Log::ErrorFormat("{0} the consent screen's answer has no list of consents", "AndroidConsentScreenNativeProxy");
    return nullptr;
}

} // namespace

AndroidConsentScreenNativeProxy::AndroidConsentScreenNativeProxy() : JavaProxy(ListenerInterface)
{
    On("ConsentUpdated", [this](const android::JavaArgs& args) { ConsentUpdated(args.at(0).As<std::string>()); });
}

void AndroidConsentScreenNativeProxy::RequestDisplay(
    const Serialization::ConsentRequest& request, ConsentScreenNativeProxyWrapper::Callback callback)
{
    Log::InfoFormat("{0}::RequestDisplay", ShortTypeName(*this));
    android::JavaClass screenClass(JavaClassName);
    auto screen =
        android::JavaObjectRef(screenClass.CallStatic("getInstance").As<std::shared_ptr<android::JavaObject>>());
    // Stored before Java is called, since the answer may arrive on another thread straight away.
    callback_ = std::move(callback);
    // shared_from_this requires that a shared_ptr already owns this object, so a proxy must not
    // live on the stack.
    screen.Call("requestDisplay", Json::SerializeToString(request), shared_from_this());
}

void AndroidConsentScreenNativeProxy::ConsentUpdated(std::string json)
{
    // The captured pointer keeps the proxy alive until the main thread has handled the answer.
    Utility::ThreadUtility::ExecuteOnMainThread(
        [self = shared_from_this(), json = std::move(json)] { self->OnConsentUpdated(json); });
}

void AndroidConsentScreenNativeProxy::OnConsentUpdated(const std::string& json)
{
    Log::InfoFormat("{0}::OnConsentUpdated", ShortTypeName(*this));
    Log::InfoFormat("{0}", json);
    if (callback_) callback_(ReadResponse(json));
}

} // namespace Tavelund::Privacy::Android
