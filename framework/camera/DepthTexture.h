#pragma once

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/Camera.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// Has its camera render a depth texture, for the shaders that read scene depth.
class DepthTexture : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

protected:
    void Start() override;

private:
    engine::Ref<engine::Camera> cam;
};

} // namespace KV
