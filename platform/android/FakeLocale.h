#pragma once

#include "platform/android/FakeJavaClass.h"

#include <mutex>
#include <string>

namespace android {

// "java.util.Locale": "getDefault" gives a locale with "getLanguage" and "getCountry". In the
// responder's Error mode "getDefault" throws.
class FakeLocale : public FakeJavaClass {
public:
    static constexpr const char* JavaClassName = "java.util.Locale";

    FakeLocale();

    void SetDefault(std::string language, std::string country);

protected:
    JavaValue OnStatic(const std::string& method, const JavaArgs& args) override;

private:
    std::mutex mutex;
    std::string language = "en";
    std::string country = "US";
};

} // namespace android
