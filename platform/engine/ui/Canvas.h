#pragma once

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/Camera.h"

namespace engine {

// The root of a UI tree; a canvas drawn in the world names the camera it faces.
class Canvas final : public Behaviour {
public:
    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = Ref<Camera>(camera); }

private:
    friend void RegisterPresentationTypes(class ComponentRegistry& registry);

    Ref<Camera> worldCamera_;
};

} // namespace engine
