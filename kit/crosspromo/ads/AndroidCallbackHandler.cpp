/*
 * Connects the Java ad listener to a plain C++ function and reads the flags its events carry as
 * text. Missing or null Java arguments reach the callback as empty strings.
 */
#include "kit/crosspromo/ads/AndroidCallbackHandler.h"

#include <algorithm>
#include <cctype>

namespace Tavelund::CrossPromo {

std::shared_ptr<android::JavaProxy> AndroidCallbackHandler::Create(Callback callback)
{
    auto proxy = std::make_shared<android::JavaProxy>(InterfaceName);
    // The function pointer is captured by value, so the proxy keeps no ad or controller alive.
    proxy->On("OnAdEventReceived", [callback](const android::JavaArgs& args) {
        auto text = [&](size_t index) {
            return index < args.size() && !args[index].IsNull() ? args[index].As<std::string>() : std::string();
        };
        callback(text(0), text(1), text(2));
    });
    return proxy;
}

bool ParseEventBool(const std::string& data)
{
    auto begin = std::find_if_not(data.begin(), data.end(), [](unsigned char c) { return std::isspace(c); });
    auto end = std::find_if_not(data.rbegin(), data.rend(), [](unsigned char c) { return std::isspace(c); }).base();
    // For blank text the forward search stops at the end and the backward one at the start, so the
    // range is empty or reversed. " True " yields "True".
    if (begin >= end) return false;
    std::string word(begin, end);
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    return word == "true";
}

} // namespace Tavelund::CrossPromo
