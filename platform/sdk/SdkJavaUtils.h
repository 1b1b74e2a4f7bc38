#pragma once

#include "platform/android/FakeJavaClass.h"

#include <map>
#include <mutex>
#include <set>
#include <string>

namespace sdk {

// The ads SDK's Java utility class: static "instance" gives the singleton, whose
// "getISOCountry" answers the device's alpha-3 country and "GetAndroidSystemProperty" a
// system property.
class SdkJavaUtils : public android::FakeJavaClass {
public:
    static constexpr const char* JavaClassName = "com.pellora.lmsdk.LMUtils";

    SdkJavaUtils();

    void SetCountry(std::string iso3);
    void SetProperty(std::string name, std::string value);

protected:
    android::JavaValue OnStatic(const std::string& method, const android::JavaArgs& args) override;

private:
    std::optional<android::JavaValue> OnClient(const std::string& method, const android::JavaArgs& args);

    std::mutex mutex_;
    std::string country_ = "USA";
    std::map<std::string, std::string> properties_;
};

// The host application's activity: static "currentActivity"; its "getPackageManager" answers
// "getLaunchIntentForPackage" with an intent for the installed packages, and "startActivity"
// is recorded.
class HostActivity : public android::FakeJavaClass {
public:
    static constexpr const char* JavaClassName = "com.tavelund.host.HostActivity";

    HostActivity();

    void SetInstalledPackages(std::set<std::string> packages);

protected:
    android::JavaValue OnStatic(const std::string& method, const android::JavaArgs& args) override;

private:
    std::optional<android::JavaValue> OnClient(const std::string& method, const android::JavaArgs& args);

    std::mutex mutex_;
    std::set<std::string> installed_;
};

} // namespace sdk
