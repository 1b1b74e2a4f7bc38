#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Engine;

// Messages to named scene objects: the method registered under `method` is called with the
// text argument on every component of the first active object of that name. Sent from any
// thread; delivered on the main thread in the input phase of the next frame.
class Messages {
public:
    // Dropped when no engine runs.
    static void Send(std::string objectName, std::string method, std::string argument);

    void Post(std::string objectName, std::string method, std::string argument);
    void Deliver(Engine& engine);

private:
    struct Message {
        std::string objectName;
        std::string method;
        std::string argument;
    };

    void DeliverOne(Engine& engine, const Message& message);

    std::mutex mutex_;
    std::vector<Message> queue_;
    std::vector<Message> delivering_;
};

} // namespace engine
