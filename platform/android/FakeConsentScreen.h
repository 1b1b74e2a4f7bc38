#pragma once

#include "platform/android/FakeJavaClass.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace android {

// "com.tavelund.privacy.ConsentScreen": "getInstance" gives the screen, whose
// "requestDisplay" (request JSON, listener) answers the listener's "ConsentUpdated" once, from
// a thread of its own unless told otherwise: every line of the request back with the chosen
// answer, or a scripted text.
class FakeConsentScreen : public FakeJavaClass {
public:
    static constexpr const char* JavaClassName = "com.tavelund.privacy.ConsentScreen";

    FakeConsentScreen();

    // Every line granted (the default) or every line declined.
    void SetGrantAll(bool grant);
    // This text instead, as the screen sends it.
    void SetRawAnswer(std::string answer);
    // The request JSON of the last "requestDisplay".
    std::optional<std::string> LastRequest() const;

protected:
    JavaValue OnStatic(const std::string& method, const JavaArgs& args) override;

private:
    std::optional<JavaValue> OnClient(const std::string& method, const JavaArgs& args);
    std::string AnswerTo(const std::string& request) const;

    mutable std::mutex mutex_;
    bool grant_ = true;
    std::optional<std::string> rawAnswer_;
    std::optional<std::string> lastRequest_;
};

} // namespace android
