/*
 * Hands a message from Java over to the engine's own messages, leaving a trace of it first.
 */
#include "platform/android/JavaSceneMessages.h"

#include "platform/engine/loop/Trace.h"
#include "platform/engine/objects/Messages.h"

#include <nlohmann/json.hpp>

namespace android {

void JavaSceneMessages::Send(std::string objectName, std::string method, std::string argument)
{
    engine::Trace::Emit("java.message", { { "object", objectName }, { "method", method }, { "argument", argument } });
    // The strings are moved only now, after the trace has copied them; moving them earlier could
    // leave the trace with empty values.
    engine::Messages::Send(std::move(objectName), std::move(method), std::move(argument));
}

} // namespace android
