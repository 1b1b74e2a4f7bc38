#pragma once

#include "kit/core/container/CoreService.h"
#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::Input {

class IInputService : public virtual ICoreService {
public:
    static void Describe(Utility::TypeRegistry& registry);
};

// The kit's input service; the engine stand-in has no input event object to create, so it is inert.
class InputService final : public CoreService, public IInputService {
public:
    static void Describe(Utility::TypeRegistry& registry);

protected:
    void OnInitialize() override { }
    void OnDeinitialize() override { }
};

} // namespace Tavelund::Input
