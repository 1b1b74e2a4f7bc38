#pragma once

#include "framework/boot/IInitializable.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/rx/Disposable.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Whatever enters this volume is deactivated.
class DestroyZone : public engine::Behaviour, public KV::IInitializable {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize() override;
};

} // namespace Game
