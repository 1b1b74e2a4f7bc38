#pragma once

#include "base/Event.h"
#include "platform/engine/objects/Behaviour.h"

namespace Tavelund::Host {

// The per-frame host's component: frame and application events, and the main-thread queue
// drained right after the frame-update listeners.
class HostBehaviour : public engine::Behaviour {
public:
    base::Event<> FrameUpdate;
    base::Event<> LateFrameUpdate;
    base::Event<bool> ApplicationPause;
    base::Event<bool> ApplicationFocus;
    base::Event<> ApplicationQuit;
    base::Event<> Disable;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDisable() override;
};

} // namespace Tavelund::Host
