#pragma once

#include <thread>

namespace httplib {
class Server;
}

namespace app {

// Serves `server`, bound already, on a thread of its own, and returns once it accepts
// connections. Throws std::runtime_error when it stops before it ever did.
std::thread ListenOnThread(httplib::Server& server);

} // namespace app
