#pragma once

#include <vector>

#include "framework/boot/KVSceneBehaviour.h"
#include "framework/camera/CameraState.h"
#include "framework/camera/CameraStates.h"
#include "framework/camera/FramingPresetData.h"
#include "platform/camera/CameraNoise.h"
#include "platform/engine/render/Animator.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// The level's camera rig: exactly one of its virtual cameras is active, switched on the bus
// events each camera names; the lens, the shake and the framing blend on request.
class CameraMaster : public KVSceneBehaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void OnSceneLoadComplete() override;
    void SetCamera(CameraStates state, bool closeLastCamera);
    void SetFollow(engine::Transform* target);
    void SetLookAt(engine::Transform* target);
    void SetNoiseAmplitude(float amplitude);
    void SetNoiseAmplitude(float amplitude, float speed);
    void SetNoiseAmplitude(float amplitude, float duration, tween::Ease ease);
    void SetFov(float fov);
    void SetFov(float fov, float speed);
    void SetFov(float fov, float duration, tween::Ease ease);
    void JumpFov();
    void LandingFov();
    void SetFramingPreset(FramingStates state);
    void SetDistance(float distance);

    camera::VirtualCamera* CurrentCamera() const { return currentCamera_.Get(); }

    std::vector<CameraState> cameras;
    std::vector<FramingPresetData> framingPresets;

private:
    FramingPresetData* currentFramingPreset_ = nullptr;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<camera::VirtualCamera> currentCamera_;
    engine::Ref<camera::CameraNoise> noise_;
    tween::Tween fovTween_;
    tween::Tween noiseTween_;
};

} // namespace KV
