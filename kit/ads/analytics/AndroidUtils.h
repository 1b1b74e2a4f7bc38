#pragma once

#include "kit/ads/sdk/AdsDictionary.h"
#include "platform/android/JavaClass.h"

#include <string>

namespace Pellora::LM {

// Dictionaries turned into Java maps and bundles for Java calls, and system properties.
class AndroidUtils {
public:
    // Integers that fit go in as int, larger ones as long; numbers with a fraction as double.
    static android::JavaObjectRef CreateJavaMapFromDictionary(const AdsDictionary& dictionary);
    static android::JavaObjectRef CreateAndroidBundleFromDictionary(const AdsDictionary& dictionary);
    // Empty when the SDK's Java utility class cannot answer.
    static std::string GetProp(const std::string& name);
};

} // namespace Pellora::LM
