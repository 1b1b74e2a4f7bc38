/*
 * Copies dictionaries into Java maps and bundles, and reads Android system properties through a
 * Java utility class. Both builders share the loop in Fill: Convert chooses the Java value, and a
 * callback inserts it, so the map and the bundle accept the same kinds of value.
 */
#include "kit/ads/analytics/AndroidUtils.h"

#include "kit/core/logging/Log.h"
#include "platform/sdk/SdkJavaUtils.h"

#include <limits>

namespace Pellora::LM {

namespace {

// A value ready for Java with the Bundle setter for its type; the map builder ignores putMethod
// and calls put.
struct Converted {
    const char* putMethod;
    android::JavaValue value;
};

// None for values that are neither numbers, booleans nor text.
std::optional<Converted> Convert(const AdsDictionary& value)
{
    if (value.is_boolean()) return Converted { "putBoolean", value.get<bool>() };
    if (value.is_number_integer()) {
        auto number = value.get<int64_t>();
        // The range decides the Java type: 5 goes in as int, while 3000000000 is above 2147483647
        // and goes in as long.
        if (number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max())
            return Converted { "putInt", static_cast<int32_t>(number) };
        return Converted { "putLong", number };
    }
    // Judged by the stored type, so a 2.0 held as a float stays a double.
    if (value.is_number_float()) return Converted { "putDouble", value.get<double>() };
    if (value.is_string()) return Converted { "putString", value.get<std::string>() };
    // Null, arrays and nested objects end here, and Fill then leaves their key out.
    return std::nullopt;
}

template<class Put> android::JavaObjectRef Fill(const char* className, const AdsDictionary& dictionary, Put put)
{
    auto made = android::JavaObjectRef::New(className);
    // Anything but an object gives an empty container, not a null reference.
    if (!dictionary.is_object()) return made;
    for (const auto& [key, value] : dictionary.items()) {
        if (auto converted = Convert(value)) put(made, key, *converted);
    }
    return made;
}

} // namespace

android::JavaObjectRef AndroidUtils::CreateJavaMapFromDictionary(const AdsDictionary& dictionary)
{
    return Fill("java.util.HashMap", dictionary,
        [](android::JavaObjectRef& map, const std::string& key, const Converted& converted) {
            map.CallWith("put", { key, converted.value });
        });
}

android::JavaObjectRef AndroidUtils::CreateAndroidBundleFromDictionary(const AdsDictionary& dictionary)
{
    return Fill("android.os.Bundle", dictionary,
        [](android::JavaObjectRef& bundle, const std::string& key, const Converted& converted) {
            // Bundle has a separate setter for each type, so the method name comes from Convert.
            bundle.CallWith(converted.putMethod, { key, converted.value });
        });
}

std::string AndroidUtils::GetProp(const std::string& name)
{
    try {
        android::JavaClass utils(sdk::SdkJavaUtils::JavaClassName);
        android::JavaObjectRef instance(utils.CallStatic("instance").As<std::shared_ptr<android::JavaObject>>());
        return instance.Call("GetAndroidSystemProperty", name).As<std::string>();
    } catch (const android::JavaException& error) {
        // A Java failure turns into an empty string, which the caller cannot tell from an empty
        // property; the log line is the only trace.
        Tavelund::Logging::Log::Warning(std::string("AndroidUtils :: GetProp :: ") + error.what());
        return {};
    }
}

} // namespace Pellora::LM
