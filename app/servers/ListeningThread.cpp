#include "app/servers/ListeningThread.h"

#include <httplib.h>

#include <atomic>
#include <memory>
#include <stdexcept>

namespace app {

std::thread ListenOnThread(httplib::Server& server)
{
    auto ended = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([&server, ended] {
        server.listen_after_bind();
        ended->store(true);
    });
    // Starting takes microseconds: a sleep here would cost more than the whole wait.
    while (!server.is_running() && !ended->load())
        std::this_thread::yield();
    if (!server.is_running()) {
        thread.join();
        throw std::runtime_error("a sample server stopped before it accepted connections");
    }
    return thread;
}

} // namespace app
