/*
 * Two fake Java classes answer calls by comparing method names. A static call hands out a client
 * object whose instance calls go to OnClient, which records the calls it knows and answers from
 * values set beforehand. An unknown static name yields an empty JavaValue, an unknown instance
 * name yields nullopt.
 */
#include "platform/sdk/SdkJavaUtils.h"

namespace sdk {

SdkJavaUtils::SdkJavaUtils() : FakeJavaClass(JavaClassName, { "instance" })
{
}

void SdkJavaUtils::SetCountry(std::string iso3)
{
    std::lock_guard lock(mutex_);
    country_ = std::move(iso3);
}

void SdkJavaUtils::SetProperty(std::string name, std::string value)
{
    std::lock_guard lock(mutex_);
    // Adds the property or overwrites an earlier value of the same name.
    properties_[std::move(name)] = std::move(value);
}

android::JavaValue SdkJavaUtils::OnStatic(const std::string& method, const android::JavaArgs&)
{
    if (method == "instance") return Client(&SdkJavaUtils::OnClient);
    return {};
}

std::optional<android::JavaValue> SdkJavaUtils::OnClient(const std::string& method, const android::JavaArgs& args)
{
    std::lock_guard lock(mutex_);
    if (method == "getISOCountry") {
        calls.Record(method, args);
        return android::JavaValue(country_);
    }
    if (method == "GetAndroidSystemProperty") {
        calls.Record(method, args);
        auto found = properties_.find(args.at(0).As<std::string>());
        // A property that was not set reads as an empty string, not as an empty JavaValue.
        return found == properties_.end() ? android::JavaValue(std::string()) : android::JavaValue(found->second);
    }
    return std::nullopt;
}

HostActivity::HostActivity() : FakeJavaClass(JavaClassName, { "currentActivity" })
{
}

void HostActivity::SetInstalledPackages(std::set<std::string> packages)
{
    std::lock_guard lock(mutex_);
    // Replaces the whole set; packages from an earlier call are forgotten.
    installed_ = std::move(packages);
}

android::JavaValue HostActivity::OnStatic(const std::string& method, const android::JavaArgs&)
{
    if (method == "currentActivity") return Client(&HostActivity::OnClient);
    return {};
}

std::optional<android::JavaValue> HostActivity::OnClient(const std::string& method, const android::JavaArgs& args)
{
    if (method == "getPackageManager" || method == "startActivity") {
        calls.Record(method, args);
        // The package manager is another client with this same handler, so the lookup below is
        // answered on either object.
        return method == "startActivity" ? android::JavaValue {} : android::JavaValue(Client(&HostActivity::OnClient));
    }
    if (method == "getLaunchIntentForPackage") {
        calls.Record(method, args);
        std::lock_guard lock(mutex_);
        // A package outside the set gets an empty JavaValue, which is still an answer, unlike the
        // nullopt for an unknown method.
        if (!installed_.contains(args.at(0).As<std::string>())) return android::JavaValue {};
        return android::JavaValue(std::make_shared<android::FakeJavaObject>("android.content.Intent", nullptr));
    }
    return std::nullopt;
}

} // namespace sdk
