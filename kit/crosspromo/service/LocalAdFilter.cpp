/*
 * Decides whether an ad may show by going from the current activity to its package manager and
 * asking for the promoted app's launch intent.
 */
#include "kit/crosspromo/service/LocalAdFilter.h"

#include "platform/android/JavaClass.h"

#include <exception>

namespace Tavelund::CrossPromo {

bool LocalAdFilter::CanShowAd(const AdFilterArgs& args)
{
    try {
        android::JavaClass host(ActivityClassName);
        auto activity = host.CallStatic("currentActivity").As<std::shared_ptr<android::JavaObject>>();
        if (!activity) return true;
        auto packages =
            android::JavaObjectRef(activity).Call("getPackageManager").As<std::shared_ptr<android::JavaObject>>();
        if (!packages) return true;
        auto intent = android::JavaObjectRef(packages).Call("getLaunchIntentForPackage", args.bundleId);
        // Null means nothing launchable was found under bundleId, so the ad may show; an installed
        // package without a launcher entry counts the same.
        return intent.IsNull();
    } catch (const std::exception&) {
        return true;
    }
}

} // namespace Tavelund::CrossPromo
