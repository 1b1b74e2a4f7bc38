/*
 * Each LateUpdate either shakes or chases, never both. While shakeDuration is above 0 the position
 * is jittered and the method returns early; afterwards the camera glides to the anchor of the
 * current mode and then turns to its target. The smoothing velocities are kept between frames, and
 * chaseTime sets the pace of both the movement and the roll.
 */
#include "framework/camera/ChaseCam.h"

#include <limits>

#include <glm/geometric.hpp>

#include "platform/engine/loop/EngineRandom.h"
#include "platform/engine/loop/Time.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SmoothDamp.h"

namespace KV {

namespace {

// Draws points in the enclosing cube until one falls inside the sphere, which spreads them evenly.
// About 52% of draws pass, so two are usually enough.
glm::vec3 InsideUnitSphere(base::Random& random)
{
    while (true) {
        glm::vec3 point(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1.0f) return point;
    }
}

} // namespace

void ChaseCam::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<ChaseCam>("ChaseCam")
        .Field("lookAt", &ChaseCam::lookAt)
        .Field("moveTo", &ChaseCam::moveTo)
        .Field("rollTo", &ChaseCam::rollTo)
        .Field("chaseTime", &ChaseCam::chaseTime)
        .Field("shakeDuration", &ChaseCam::shakeDuration)
        .Field("shakeAmount", &ChaseCam::shakeAmount)
        .Field("decreaseFactor", &ChaseCam::decreaseFactor)
        .Method<&ChaseCam::DisableRotation>("DisableRotation")
        .Method<&ChaseCam::EnableRotation>("EnableRotation")
        .Method<&ChaseCam::Finish>("Finish")
        .Method<&ChaseCam::Shake>("Shake")
        .Method<&ChaseCam::SetCameraMode>("SetCameraMode");
}

// Null when moveTo is empty or its entry is unset; the callers check for that.
engine::Transform* ChaseCam::Anchor() const
{
    auto index = static_cast<size_t>(cameraMode);
    return index < moveTo.size() ? moveTo[index].Get() : nullptr;
}

glm::vec3 ChaseCam::AnchorInCameraSpace() const
{
    engine::Transform* anchor = Anchor();
    return anchor ? GetTransform().InverseTransformPoint(anchor->Position()) : glm::vec3(0.0f);
}

void ChaseCam::LateUpdate()
{
    engine::Transform& transform = GetTransform();
    float deltaTime = engine::Time().DeltaTime();
    if (shakeDuration > 0.0f) {
        transform.SetLocalPosition(
            shakeMoveTo + AnchorInCameraSpace() + InsideUnitSphere(engine::Random()) * shakeAmount);
        // decreaseFactor sets how fast the shake runs out: 0.5 lasts half a second at factor 1 and
        // a quarter at factor 2.
        shakeDuration -= deltaTime * decreaseFactor;
        return;
    }
    engine::Transform* anchor = Anchor();
    if (!anchor) return;
    transform.SetPosition(engine::SmoothDamp(transform.Position(), anchor->Position(), mVelocity, chaseTime,
        std::numeric_limits<float>::infinity(), deltaTime));
    engine::Transform* target = lookAt.Get();
    if (!target) return;
    if (engine::Transform* roll = rollTo.Get()) {
        glm::vec3 up = engine::SmoothDamp(
            transform.Up(), roll->Up(), mRollVelocity, chaseTime, std::numeric_limits<float>::infinity(), deltaTime);
        transform.LookAt(target->Position(), up);
    } else {
        transform.LookAt(target->Position());
    }
}

// Slows the chase to four times the time saved in Awake, so 0.5 becomes 2. Starting from the saved
// value keeps repeated calls from adding up.
void ChaseCam::DisableRotation()
{
    chaseTime = chaseTimeReserve * 4.0f;
}

void ChaseCam::EnableRotation()
{
    chaseTime = chaseTimeReserve;
}

void ChaseCam::Finish()
{
    // Moves the anchor, not the camera, which then glides there through the normal chase.
    if (engine::Transform* anchor = Anchor()) anchor->SetLocalPosition({ -6.0f, 0.0f, 0.0f });
}

void ChaseCam::Shake()
{
    // Takes out the anchor's part, which LateUpdate adds back: on one axis, 10 with the anchor at
    // 4 stores 6, and 6 + 4 gives 10 again plus jitter.
    shakeMoveTo = GetTransform().LocalPosition() - AnchorInCameraSpace();
    shakeDuration = 0.5f;
}

void ChaseCam::SetCameraMode(int mode)
{
    if (mode >= 0 && static_cast<size_t>(mode) < moveTo.size()) cameraMode = mode;
}

} // namespace KV
