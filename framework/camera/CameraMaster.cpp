/*
 * Switches between virtual cameras and adjusts the current one. OnSceneLoadComplete arms the event
 * switches and turns on the default camera; from then on SetCamera, called directly or from the
 * bus, sets currentCamera_ and noise_, which the other setters work on. Before a camera is set,
 * those setters do nothing. Field of view and noise each have one tween, and framing has one
 * current preset, so a new request stops the earlier one of its kind.
 */
#include "framework/camera/CameraMaster.h"

#include <algorithm>

#include "framework/boot/MainManager.h"
#include "platform/camera/FramingTransposer.h"
#include "platform/engine/loop/Console.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scenes/FieldCodec.h"
#include "platform/tween/TransformTweens.h"

namespace KV {

using Managers::Events::BusCallback;

void CameraMaster::Describe(engine::ComponentRegistry& registry)
{
    registry.AddRecord<CameraState>("CameraState")
        .Field("name", &CameraState::name)
        .Field("camera", &CameraState::camera)
        .Field("registerToEvent", &CameraState::registerToEvent)
        .Field("targetEvents", &CameraState::targetEvents);
    registry.AddRecord<FramingPresetData>("FramingPresetData")
        .Field("name", &FramingPresetData::name)
        .Field("offset", &FramingPresetData::offset)
        .Field("rotation", &FramingPresetData::rotation)
        .Field("distance", &FramingPresetData::distance)
        .Field("duration", &FramingPresetData::duration)
        .Field("ease", &FramingPresetData::ease);
    registry.AddComponent<CameraMaster>("CameraMaster")
        .Base<KVSceneBehaviour>()
        .Field("cameras", &CameraMaster::cameras)
        .Field("framingPresets", &CameraMaster::framingPresets)
        .Method<&CameraMaster::JumpFov>("JumpFov")
        .Method<&CameraMaster::LandingFov>("LandingFov")
        .Method<&CameraMaster::SetDistance>("SetDistance");
}

// Parses the name once and registers one callback for each target event. The callback captures the
// rig's Ref and the parsed state by value, so it needs neither this record nor its name later.
void CameraState::Initialize(CameraMaster& rig)
{
    if (!registerToEvent) return;
    std::optional<CameraStates> state = ParseCameraState(name);
    if (!state) {
        engine::Console::Error("CameraMaster: '" + name + "' is not a camera state; it is not armed", &rig);
        return;
    }
    engine::Ref<CameraMaster> held(&rig);
    CameraStates target = *state;
    auto& bus = MainManager::Instance().EventManager();
    for (EventTypes type : targetEvents)
        bus.Register(type, BusCallback::From([held, target](Managers::Events::EventArgs*) {
            if (CameraMaster* master = held.Get()) master->SetCamera(target, true);
        }),
            true);
}

// Turns the camera to the preset's rotation, and blends offset and distance with the same duration
// and ease if the camera's object has a FramingTransposer; otherwise only the rotation changes.
// The previous blend has to be stopped first, since the handle in sequence is replaced here.
void FramingPresetData::BlendTo(camera::VirtualCamera& camera)
{
    sequence = tween::Sequence::Create();
    sequence.Append(
        tween::LocalRotate(camera.GetTransform(), engine::RotationFromEuler(rotation), duration).SetEase(ease));
    if (auto* framing = camera.GetObject().GetComponent<camera::FramingTransposer>()) {
        // The tweens outlive this call, so they hold a Ref and check it on each use instead of
        // keeping the raw pointer.
        engine::Ref<camera::FramingTransposer> held(framing);
        sequence.Join(tween::To<glm::vec3>([held] { return held ? held->TrackedObjectOffset() : glm::vec3 { 0.0f }; },
            [held](glm::vec3 value) {
                if (held) held->SetTrackedObjectOffset(value);
            },
            offset, duration)
                          .SetEase(ease));
        sequence.Join(tween::To<float>([held] { return held ? held->CameraDistance() : 0.0f; },
            [held](float value) {
                if (held) held->SetCameraDistance(value);
            },
            distance, duration)
                          .SetEase(ease));
    }
}

void FramingPresetData::StopBlending()
{
    sequence.Kill();
}

void CameraMaster::OnSceneLoadComplete()
{
    animator_ = GetComponent<engine::Animator>();
    for (CameraState& state : cameras)
        state.Initialize(*this);
    SetCamera(CameraStates::DefaultCamera, false);
}

// A state with no camera is logged and leaves the current camera as it is. With closeLastCamera
// false, the previous camera's object stays active.
void CameraMaster::SetCamera(CameraStates state, bool closeLastCamera)
{
    auto index = static_cast<size_t>(state);
    // A negative state becomes a huge index in the cast, so this one comparison rejects it too.
    if (index >= cameras.size() || !cameras[index].camera) {
        engine::Console::Error("CameraMaster: there is no camera for state " + std::to_string(index), this);
        return;
    }
    // Closing comes before opening so that choosing the current camera again leaves it active
    // rather than switched off.
    if (closeLastCamera && currentCamera_) currentCamera_->GetObject().SetActive(false);
    currentCamera_ = cameras[index].camera;
    // Looked up again at each switch; it is empty for a camera without CameraNoise, and the noise
    // setters then change nothing.
    noise_ = currentCamera_->GetObject().GetComponent<camera::CameraNoise>();
    currentCamera_->GetObject().SetActive(true);
}

// Applies to the current camera only; a later switch does not carry the target over.
void CameraMaster::SetFollow(engine::Transform* target)
{
    if (currentCamera_) currentCamera_->SetFollow(target);
}

void CameraMaster::SetLookAt(engine::Transform* target)
{
    if (currentCamera_) currentCamera_->SetLookAt(target);
}

namespace {

// Covers part of the remaining gap in one call, so the caller repeats it to arrive. With a frame
// of 0.02 s and speed 5 the share is 0.1, and 60 heading for 40 becomes 58. The clamp stops a long
// frame from overshooting.
float SmoothingStep(float current, float target, float speed)
{
    return current + (target - current) * std::clamp(engine::Time().DeltaTime() * speed, 0.0f, 1.0f);
}

} // namespace

void CameraMaster::SetNoiseAmplitude(float amplitude)
{
    noiseTween_.Kill();
    if (noise_) noise_->SetAmplitudeGain(amplitude);
}

// The second argument is a speed for a single step here, but a duration in the overload that takes
// an ease.
void CameraMaster::SetNoiseAmplitude(float amplitude, float speed)
{
    noiseTween_.Kill();
    if (noise_) noise_->SetAmplitudeGain(SmoothingStep(noise_->AmplitudeGain(), amplitude, speed));
}

void CameraMaster::SetNoiseAmplitude(float amplitude, float duration, tween::Ease ease)
{
    noiseTween_.Kill();
    if (!noise_) return;
    // The tween keeps the noise of the camera it started on, even if the rig switches cameras
    // meanwhile.
    engine::Ref<camera::CameraNoise> held = noise_;
    noiseTween_ = tween::To<float>([held] { return held ? held->AmplitudeGain() : 0.0f; },
        [held](float value) {
            if (held) held->SetAmplitudeGain(value);
        },
        amplitude, duration);
    noiseTween_.SetEase(ease);
}

// As with the noise, all three overloads kill the running tween first, or it would overwrite the
// value set here.
void CameraMaster::SetFov(float fov)
{
    fovTween_.Kill();
    if (currentCamera_) currentCamera_->SetFieldOfView(fov);
}

void CameraMaster::SetFov(float fov, float speed)
{
    fovTween_.Kill();
    if (currentCamera_) currentCamera_->SetFieldOfView(SmoothingStep(currentCamera_->FieldOfView(), fov, speed));
}

void CameraMaster::SetFov(float fov, float duration, tween::Ease ease)
{
    fovTween_.Kill();
    if (!currentCamera_) return;
    engine::Ref<camera::VirtualCamera> held = currentCamera_;
    fovTween_ = tween::To<float>([held] { return held ? held->FieldOfView() : 0.0f; },
        [held](float value) {
            if (held) held->SetFieldOfView(value);
        },
        fov, duration);
    fovTween_.SetEase(ease);
}

// Does nothing until OnSceneLoadComplete has found an Animator on the rig's object.
void CameraMaster::JumpFov()
{
    if (animator_) animator_->Play("JumpFov", 0, 0.0f);
}

void CameraMaster::LandingFov()
{
    if (animator_) animator_->Play("LandingFov", 0, 0.0f);
}

void CameraMaster::SetFramingPreset(FramingStates state)
{
    // Runs before the range check, so even an unknown preset stops the current blend. It also lets
    // the same preset be chosen again without losing the handle of its running sequence.
    if (currentFramingPreset_) currentFramingPreset_->StopBlending();
    auto index = static_cast<size_t>(state);
    if (index >= framingPresets.size()) {
        engine::Console::Error("CameraMaster: there is no framing preset " + std::to_string(index), this);
        return;
    }
    // Points into the vector, so framingPresets must not be resized or reordered once a preset has
    // been chosen.
    currentFramingPreset_ = &framingPresets[index];
    if (currentCamera_) currentFramingPreset_->BlendTo(*currentCamera_);
}

void CameraMaster::SetDistance(float distance)
{
    if (!currentCamera_) return;
    if (auto* framing = currentCamera_->GetObject().GetComponent<camera::FramingTransposer>())
        framing->SetCameraDistance(distance);
}

} // namespace KV
