/*
 * Asks a Java class for the advertising id and hands its answer to the shared service logic. The
 * fetch passes a listener proxy to a static Java call; the proxy's callback turns the arguments
 * into an AdvertisingIdInfo, moves to the main thread and looks up the registered service there.
 * The callback holds no pointer to the object that asked.
 */
#include "kit/core/services/AndroidAdvertisingIdService.h"

#include "kit/core/container/Core.h"
#include "kit/core/logging/Log.h"
#include "kit/core/reflection/TypeRegistry.h"
#include "kit/core/threads/ThreadUtility.h"

#include "platform/android/IdentifierMask.h"
#include "platform/android/JavaClass.h"
#include "platform/android/JavaProxy.h"

namespace Tavelund::AdvertisingId {

using Logging::Log;

namespace {

// Runs on the platform's thread: only the log happens there, the rest on the main thread.
void AdvertisingIdInfoReceived(const android::JavaArgs& args)
{
    bool limited = args.at(0).As<bool>();
    auto id = args.at(1).As<std::string>();
    auto error = args.at(2).As<std::string>();
    // Logged before the strings are moved into the info below, and with the id masked.
    Log::InfoFormat("{0}::AdvertisingIdInfoReceived isLimitAdTrackingEnabled: {1} id: {2} errorMessage: {3}",
        "AndroidAdvertisingIdService", limited, android::MaskIdentifier(id), error);
    // A limit on ad tracking means Denied, no limit means Granted. An answer counts as supported
    // even when it carries an error text.
    AdvertisingIdInfo info { true, std::move(id),
        limited ? Privacy::ConsentStatus::Denied : Privacy::ConsentStatus::Granted, std::move(error) };
    Utility::ThreadUtility::ExecuteOnMainThread([info = std::move(info)] {
        // Looked up when the task runs, so a service that is gone or of another type by then
        // simply gets no answer.
        auto service = std::dynamic_pointer_cast<AdvertisingIdService>(Core::GetService<IAdvertisingIdService>());
        if (service) service->OnAdvertisingIdInfoReceived(info);
    });
}

} // namespace

void AndroidAdvertisingIdService::FetchAdvertisingIdInfo()
{
    Log::InfoFormat("{0}::FetchAdvertisingIdInfo", TypeName());
    auto listener = std::make_shared<android::JavaProxy>(ListenerInterface);
    // The name must match the method of the Java listener interface, since the proxy finds its
    // handler by this text.
    listener->On("AdvertisingIdInfoReceived", &AdvertisingIdInfoReceived);
    android::JavaClass(JavaClassName).CallStatic("fetchAdvertisingIdInfo", listener);
}

void AndroidAdvertisingIdService::Describe(Utility::TypeRegistry& registry)
{
    registry
        .Register<AndroidAdvertisingIdService>(
            "Tavelund.AdvertisingId.AndroidAdvertisingIdService", "Tavelund.AdvertisingId")
        .Base<AdvertisingIdService>()
        .Base<IAdvertisingIdService>();
}

} // namespace Tavelund::AdvertisingId
