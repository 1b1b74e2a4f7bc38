#include "base/SocketThread.h"

#include <pthread.h>
#include <signal.h>

namespace base {

void BecomeSocketThread(const char* name)
{
    pthread_setname_np(pthread_self(), name);
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
}

} // namespace base
