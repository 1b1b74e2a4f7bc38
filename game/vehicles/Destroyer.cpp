/*
 * Knocks tagged pieces loose when they enter the vehicle's trigger collider. StartVehicle
 * subscribes through SetupTrigger, matching pieces go to Hit, which hands them to the physics and
 * asks for vibration and sound, and StopVehicle disposes the subscription.
 */
#include "game/vehicles/Destroyer.h"

#include "game/effects/Feedback.h"
#include "platform/engine/loop/EngineRandom.h"
#include "platform/engine/loop/Time.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/rx/TriggerStreams.h"

namespace Game {

void Destroyer::StartVehicle()
{
    SetupTrigger();
    if (anim && playRollerAnimation) anim->Play("Roller");
    StartVibration(vibrate.Get());
}

void Destroyer::StopVehicle()
{
    ConstructionVehicle::StopVehicle();
    triggerEnterDisposable_.Dispose();
}

void Destroyer::SetupTrigger()
{
    triggerEnterDisposable_.Dispose();
    engine::Collider* collider = myCollider.Get();
    if (!collider) return;
    // Switched off first, so that enabling it below is a real change even for a collider that was
    // already on.
    collider->SetEnabled(false);
    triggerEnterDisposable_ =
        rx::OnTriggerEnter(*collider).Where(rx::HasTag(targetTag)).Subscribe([this](engine::Collider* piece) {
            Hit(*piece);
        });
    triggerEnterDisposable_.EndOnDisable(*this);
    // Pieces already touching it are reported anew.
    collider->SetEnabled(true);
}

void Destroyer::Hit(engine::Collider& piece)
{
    // Solid and no longer kinematic, the piece is moved by the physics. One without a rigidbody
    // only becomes solid.
    piece.SetTrigger(false);
    if (engine::Rigidbody* body = piece.AttachedRigidbody()) body->SetKinematic(false);
    if (vibrate) vibrate->TryVibrateWithoutInput();
    PlaySfx();
}

void Destroyer::PlaySfx()
{
    double now = engine::Time().GameTime();
    // With a soundRate of 0.2, a sound at 10.0 silences a hit at 10.1 but not one at 10.3. The
    // empty test keeps the pick below from indexing an empty list.
    if (now < nextSfxTime_ || destroySounds.empty()) return;
    nextSfxTime_ = now + soundRate;
    int pick = engine::Random().NextInt(0, static_cast<int>(destroySounds.size()));
    Feedback::PlayAudio(destroySounds[static_cast<size_t>(pick)]);
}

void Destroyer::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<Destroyer>("Destroyer")
        .Base<ConstructionVehicle>()
        .Field("targetTag", &Destroyer::targetTag)
        .Field("myCollider", &Destroyer::myCollider)
        .Field("playRollerAnimation", &Destroyer::playRollerAnimation)
        .Field("destroySounds", &Destroyer::destroySounds)
        .Field("soundRate", &Destroyer::soundRate)
        .Field("vibrate", &Destroyer::vibrate);
}

} // namespace Game
