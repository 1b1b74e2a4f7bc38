#pragma once

namespace base {

// Prepares the calling thread to write to sockets: names it, so that a look at the process shows
// whose thread it is, and blocks the broken-pipe signal on it. libevent writes without
// MSG_NOSIGNAL, so a peer that closes mid-write then fails that write instead of ending the process.
void BecomeSocketThread(const char* name);

} // namespace base
