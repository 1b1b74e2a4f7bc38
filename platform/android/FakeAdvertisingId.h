#pragma once

#include "platform/android/FakeJavaClass.h"

#include <mutex>
#include <string>

namespace android {

// "com.tavelund.gaid.GoogleAdvertisingId": "fetchAdvertisingIdInfo" (listener) answers the
// listener's "AdvertisingIdInfoReceived" (limited, id, error) with the scripted values.
class FakeAdvertisingId : public FakeJavaClass {
public:
    static constexpr const char* JavaClassName = "com.tavelund.gaid.GoogleAdvertisingId";

    FakeAdvertisingId();

    void SetAnswer(bool limitAdTracking, std::string id, std::string errorMessage = {});

protected:
    JavaValue OnStatic(const std::string& method, const JavaArgs& args) override;

private:
    std::mutex mutex;
    bool limitAdTracking = false;
    std::string id = "38400000-8cf0-11bd-b23e-10b96e40000d";
    std::string errorMessage;
};

} // namespace android
