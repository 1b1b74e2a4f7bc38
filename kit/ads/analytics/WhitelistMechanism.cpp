/*
 * Asks the Android package manager, through the host activity, for a launch intent of each listed
 * package, and answers true at the first one that is not null.
 */
#include "kit/ads/analytics/WhitelistMechanism.h"

#include "platform/android/JavaClass.h"
#include "platform/sdk/SdkJavaUtils.h"

WhitelistMechanism* WhitelistMechanism::instance = nullptr;

void WhitelistMechanism::Initialize()
{
    instance = this;
}

void WhitelistMechanism::OnDestroy()
{
    // Another object may have called Initialize since and taken the pointer over, so only its
    // current owner clears it.
    if (instance == this) instance = nullptr;
}

bool WhitelistMechanism::IsFbInstalled() const
{
    try {
        android::JavaClass host(sdk::HostActivity::JavaClassName);
        android::JavaObjectRef activity(host.CallStatic("currentActivity").As<std::shared_ptr<android::JavaObject>>());
        android::JavaObjectRef packages(activity.Call("getPackageManager").As<std::shared_ptr<android::JavaObject>>());
        for (const char* package :
            { "com.facebook.orca", "com.facebook.mlite", "com.facebook.lite", "com.facebook.katana" }) {
            if (!packages.Call("getLaunchIntentForPackage", package).IsNull()) return true;
        }
    } catch (const android::JavaException&) {
        // A Java failure counts as not installed.
    }
    return false;
}
