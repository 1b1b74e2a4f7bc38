#pragma once

#include "kit/core/container/CoreService.h"

namespace Tavelund::Input {

class IInputService : public virtual ICoreService { };

// The kit's input service; the engine stand-in has no input event object to create, so it is inert.
class InputService final : public CoreService, public IInputService {
protected:
    void OnInitialize() override { }
    void OnDeinitialize() override { }
};

} // namespace Tavelund::Input
