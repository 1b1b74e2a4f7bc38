#pragma once

#include <cstdint>

#include "platform/camera/CameraTypes.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/Object.h"

namespace camera {

// One way to look at the scene. Among the active and enabled virtual cameras the one with the
// highest priority is live (on a tie, the one enabled last) and a CameraBrain gives the main
// camera its pose and lens. With a follow target and a FramingTransposer it keeps at the
// framing distance behind the target; with a look-at target it turns towards it.
class VirtualCamera final : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    int Priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }
    engine::Transform* Follow() const { return follow_.Get(); }
    void SetFollow(engine::Transform* target) { follow_ = engine::Ref<engine::Transform>(target); }
    engine::Transform* LookAt() const { return lookAt_.Get(); }
    void SetLookAt(engine::Transform* target) { lookAt_ = engine::Ref<engine::Transform>(target); }
    // The lens: vertical, in degrees.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }

    // The live camera of the running engine, or nullptr.
    static VirtualCamera* Live();
    bool IsLive() const { return Live() == this; }

    // Places this camera's own transform for its targets.
    void UpdatePose();

protected:
    void OnEnable() override;

private:
    int priority_ = 10;
    engine::Ref<engine::Transform> follow_;
    engine::Ref<engine::Transform> lookAt_;
    float fieldOfView_ = 60.0f;
    uint64_t enabledOrder_ = 0;
};

} // namespace camera
