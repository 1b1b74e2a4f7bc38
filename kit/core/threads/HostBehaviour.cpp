/*
 * Turns the engine's callbacks on the host component into events that listeners can subscribe to.
 */
#include "kit/core/threads/HostBehaviour.h"

#include "kit/core/threads/ThreadUtility.h"

namespace Tavelund::Host {

void HostBehaviour::Update()
{
    // Raised before the drain, so work a listener puts in the queue still runs this frame.
    FrameUpdate.Raise();
    Utility::ThreadUtility::InvokeAwaitingCallbacks();
}

void HostBehaviour::LateUpdate()
{
    LateFrameUpdate.Raise();
}

void HostBehaviour::OnApplicationPause(bool paused)
{
    ApplicationPause.Raise(paused);
}

void HostBehaviour::OnApplicationFocus(bool focused)
{
    ApplicationFocus.Raise(focused);
}

void HostBehaviour::OnApplicationQuit()
{
    ApplicationQuit.Raise();
}

void HostBehaviour::OnDisable()
{
    Disable.Raise();
}

} // namespace Tavelund::Host
