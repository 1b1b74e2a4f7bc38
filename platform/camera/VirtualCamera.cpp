/*
 * Chooses the live virtual camera and places it for its targets. OnEnable stamps a camera with a
 * growing number, and Live ranks the candidates by priority and then by that stamp. The choice is
 * worked out anew on each call, so a changed priority counts at once.
 */
#include "platform/camera/VirtualCamera.h"

#include "platform/camera/FramingTransposer.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/loop/PerEngine.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/scenes/SceneSearch.h"

namespace camera {

namespace {
// Shared by the whole process; only the order of the stamps matters, so it need not restart for
// each engine.
uint64_t enableCount = 0;

struct Cameras {
    engine::SceneSearch<VirtualCamera> search;
};
} // namespace

void VirtualCamera::OnEnable()
{
    enabledOrder_ = ++enableCount;
}

VirtualCamera* VirtualCamera::Live()
{
    VirtualCamera* live = nullptr;
    for (VirtualCamera* candidate : engine::PerEngine<Cameras>::Get().search.Found()) {
        if (!candidate->IsActiveAndEnabled()) continue;
        // With priorities 10, 20, 20 and stamps 3, 1, 2 the third camera wins: 20 beats 10, then
        // stamp 2 beats 1.
        if (!live || candidate->priority_ > live->priority_ ||
            (candidate->priority_ == live->priority_ && candidate->enabledOrder_ > live->enabledOrder_))
            live = candidate;
    }
    return live;
}

void VirtualCamera::UpdatePose()
{
    engine::Transform& transform = GetTransform();
    engine::Transform* follow = follow_.Get();
    FramingTransposer* framing = GetComponent<FramingTransposer>();
    // Uses the rotation the camera has before LookAt below. With the target at the origin, offset
    // (0, 1, 0), forward (0, 0, 1) and distance 10, the camera goes to (0, 1, -10).
    if (follow && framing)
        transform.SetPosition(
            follow->Position() + framing->TrackedObjectOffset() - transform.Forward() * framing->CameraDistance());
    // Comes after the move, so the camera turns from its new position. Equal positions are skipped
    // because they give no direction to look in.
    if (engine::Transform* target = lookAt_.Get(); target && target->Position() != transform.Position())
        transform.LookAt(target->Position());
}

void VirtualCamera::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<VirtualCamera>("VirtualCamera")
        .Field("priority", &VirtualCamera::priority_)
        .Field("follow", &VirtualCamera::follow_)
        .Field("lookAt", &VirtualCamera::lookAt_)
        .Field("fieldOfView", &VirtualCamera::fieldOfView_);
}

} // namespace camera
