#pragma once

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/Camera.h"

namespace engine {

class ComponentRegistry;

// The root of a UI tree; a canvas drawn in the world names the camera it faces.
class Canvas final : public Behaviour {
public:
    static void Describe(ComponentRegistry& registry);

    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = Ref<Camera>(camera); }

private:
    Ref<Camera> worldCamera_;
};

} // namespace engine
