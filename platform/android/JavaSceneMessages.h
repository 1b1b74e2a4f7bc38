#pragma once

#include <string>

namespace android {

// What the Java side sends to a named scene object: delivered by the engine on the main thread
// in the next frame.
class JavaSceneMessages {
public:
    static void Send(std::string objectName, std::string method, std::string argument);
};

} // namespace android
