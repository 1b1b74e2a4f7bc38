#pragma once

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/Material.h"

namespace engine {
class ComponentRegistry;
}

namespace KV::Utility {

// Drives the material's "_Slider" from 0 to 1 every `speed` seconds of game time, for ever.
class BulgeControllerCar : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    engine::Ref<engine::Material> mat;
    float speed = 1.0f;

protected:
    void Start() override;
};

} // namespace KV::Utility
