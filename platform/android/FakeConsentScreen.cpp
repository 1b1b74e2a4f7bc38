/*
 * Plays the consent screen. getInstance gives a client whose requestDisplay stores the request,
 * works out the answer and sends it to the listener through the responder. The answer is either
 * the request's own lines marked granted or declined, or a raw text set beforehand.
 */
#include "platform/android/FakeConsentScreen.h"

#include <nlohmann/json.hpp>

namespace android {

FakeConsentScreen::FakeConsentScreen() : FakeJavaClass(JavaClassName, { "getInstance" })
{
    responder.SetMode(AnswerMode::OtherThread);
}

void FakeConsentScreen::SetGrantAll(bool grant)
{
    std::lock_guard lock(mutex_);
    grant_ = grant;
    // Drops a scripted text, which would otherwise take precedence over the grant setting. The
    // setter called last decides the answer.
    rawAnswer_.reset();
}

void FakeConsentScreen::SetRawAnswer(std::string answer)
{
    std::lock_guard lock(mutex_);
    rawAnswer_ = std::move(answer);
}

std::optional<std::string> FakeConsentScreen::LastRequest() const
{
    std::lock_guard lock(mutex_);
    return lastRequest_;
}

// The method name is not checked, as getInstance is the only static method listed.
JavaValue FakeConsentScreen::OnStatic(const std::string&, const JavaArgs&)
{
    return Client(&FakeConsentScreen::OnClient);
}

std::optional<JavaValue> FakeConsentScreen::OnClient(const std::string& method, const JavaArgs& args)
{
    if (method != "requestDisplay") return std::nullopt;
    calls.Record(method, args);
    auto request = args.at(0).As<std::string>();
    auto listener = args.at(1).As<std::shared_ptr<JavaObject>>();
    if (!listener) throw JavaException("java.lang.NullPointerException", "requestDisplay without a listener");
    {
        // The block ends before AnswerTo is called, because that locks the same non-recursive
        // mutex. The request is stored before the answer goes out, so a listener can already read
        // it.
        std::lock_guard lock(mutex_);
        lastRequest_ = request;
    }
    // The answer is computed while the lambda is made, on the calling thread; a setter called
    // afterwards does not change it.
    responder.Answer([listener, answer = AnswerTo(request)] { listener->Call("ConsentUpdated", { answer }); });
    return JavaValue {};
}

std::string FakeConsentScreen::AnswerTo(const std::string& request) const
{
    std::lock_guard lock(mutex_);
    if (rawAnswer_) return *rawAnswer_;
    // A request object without "consents" gives an empty array, and so an answer with no lines.
    auto lines = nlohmann::json::parse(request, nullptr, false).value("consents", nlohmann::json::array());
    for (auto& line : lines)
        line["granted"] = grant_;
    // With granting on, {"consents":[{"type":1}]} becomes
    // {"consents":[{"granted":true,"type":1}]}. Other top-level members of the request are not
    // sent back.
    return nlohmann::json { { "consents", lines } }.dump();
}

} // namespace android
