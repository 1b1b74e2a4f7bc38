/*
 * Reveals a hidden piece of the scene. Awake puts the target into its start pose and notes its
 * resting height; Show then starts a tween to the end pose for each enabled animation, all at the
 * same time. ShowDirectly sets the end pose at once and marks the object as loaded, after which
 * Awake, Interact and Show leave it alone. All of this acts on Target, which may be another object
 * than the one that carries this component.
 */
#include "game/props/HiddenObject.h"

#include "game/effects/Feedback.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/scenes/FieldCodec.h"
#include "platform/tween/TransformTweens.h"

namespace Game {

// With no target set, this object's own transform is stored in the field and used from then on.
engine::Transform& HiddenObject::Target()
{
    if (!hiddenObject) hiddenObject = engine::Ref<engine::Transform>(GetTransform());
    return *hiddenObject;
}

void HiddenObject::Awake()
{
    // ShowDirectly may have run before Awake, for instance while the object was inactive; hiding
    // the target now would undo the restored pose.
    if (loaded_) return;
    // Tells ShowDirectly that currentY is already noted and must not be read from the target
    // again, which may be standing raised.
    created_ = true;
    engine::Transform& target = Target();
    if (setStartScale) target.SetLocalScale(glm::vec3(startScale));
    if (setStartPosition) target.SetLocalPosition(startPosition);
    if (fallAnimation) {
        // Read after the start position is applied, so that is the height the target falls back
        // to. With a startPosition.y of 2 and a height of 5, currentY is 2 and the target waits at
        // 7.
        glm::vec3 local = target.LocalPosition();
        currentY = local.y;
        target.SetLocalPosition({ local.x, local.y + height, local.z });
    }
    if (setupTrigger) Setup(targetTag);
}

void HiddenObject::Interact(engine::Collider&)
{
    if (!loaded_) Show();
}

void HiddenObject::Show()
{
    if (loaded_) return;
    onStart.Invoke();
    engine::Transform& target = Target();
    if (scaleAnimation) tween::Scale(target, scale, scaleDuration).SetEase(scaleEase);
    if (fallAnimation) tween::LocalMoveY(target, currentY, fallDuration).SetEase(fallEase);
    if (positionAnimation) tween::LocalMove(target, position, positionDuration).SetEase(positionEase);
    if (rotationAnimation)
        tween::LocalRotate(target, engine::RotationFromEuler(rotation), rotationDuration).SetEase(rotationEase);
    if (haveSound) Feedback::PlayAudio(sound);
    if (haveHaptic) Feedback::Haptic(engine::HapticPreset::LightImpact);
}

void HiddenObject::SetMeHiddenObject()
{
    engine::Object& self = GetObject();
    engine::Transform& transform = GetTransform();
    engine::Object& wrapper = engine::Scenes().CreateObject(self.Name(), transform.Parent());
    // Kept inactive while it is put together, so that Awake of the new component runs only once
    // hiddenObject is set. Run earlier, it would take the wrapper itself as the target.
    wrapper.SetActive(false);
    engine::Transform& outer = wrapper.GetTransform();
    // The wrapper takes over place and pose before the old object moves beneath it, so it stands
    // in the hierarchy where the old one stood.
    outer.SetSiblingIndex(transform.SiblingIndex());
    outer.SetLocalScale(transform.LocalScale());
    outer.SetPosition(transform.Position());
    outer.SetRotation(transform.Rotation());
    self.SetName("HiddenObject");
    transform.SetParent(&outer, true);
    // Only the target is set: the new component starts with default settings, not with those of
    // this one.
    wrapper.AddComponent<HiddenObject>().hiddenObject = &transform;
    wrapper.SetActive(true);
    engine::Destroy(*this);
}

void HiddenObject::ShowDirectly()
{
    // Invoked on restore as well as in Show, so its actions must suit both; sound and haptics
    // belong to Show alone.
    onStart.Invoke();
    engine::Transform& target = Target();
    // Restored before it was ever created: where it stands now is its resting height.
    if (!created_) currentY = target.LocalPosition().y;
    if (scaleAnimation) target.SetLocalScale(scale);
    if (fallAnimation) {
        glm::vec3 local = target.LocalPosition();
        // Takes back the height that Awake added and leaves x and z as they are.
        target.SetLocalPosition({ local.x, currentY, local.z });
    }
    // Comes after the fall height, so with both animations on the whole of position wins, its y
    // included.
    if (positionAnimation) target.SetLocalPosition(position);
    if (rotationAnimation) target.SetLocalRotation(engine::RotationFromEuler(rotation));
    loaded_ = true;
}

void HiddenObject::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<HiddenObject>("HiddenObject")
        .Base<KV::InteractiveTrigger>()
        .Field("setupTrigger", &HiddenObject::setupTrigger)
        .Field("targetTag", &HiddenObject::targetTag)
        .Field("hiddenObject", &HiddenObject::hiddenObject)
        .Field("scaleAnimation", &HiddenObject::scaleAnimation)
        .Field("scale", &HiddenObject::scale)
        .Field("scaleDuration", &HiddenObject::scaleDuration)
        .Field("setStartScale", &HiddenObject::setStartScale)
        .Field("startScale", &HiddenObject::startScale)
        .Field("scaleEase", &HiddenObject::scaleEase)
        .Field("positionAnimation", &HiddenObject::positionAnimation)
        .Field("setStartPosition", &HiddenObject::setStartPosition)
        .Field("startPosition", &HiddenObject::startPosition)
        .Field("position", &HiddenObject::position)
        .Field("positionDuration", &HiddenObject::positionDuration)
        .Field("positionEase", &HiddenObject::positionEase)
        .Field("fallAnimation", &HiddenObject::fallAnimation)
        .Field("height", &HiddenObject::height)
        .Field("fallDuration", &HiddenObject::fallDuration)
        .Field("fallEase", &HiddenObject::fallEase)
        .Field("rotationAnimation", &HiddenObject::rotationAnimation)
        .Field("rotation", &HiddenObject::rotation)
        .Field("rotationDuration", &HiddenObject::rotationDuration)
        .Field("rotationEase", &HiddenObject::rotationEase)
        .Field("haveSound", &HiddenObject::haveSound)
        .Field("sound", &HiddenObject::sound)
        .Field("haveHaptic", &HiddenObject::haveHaptic)
        .Field("onStart", &HiddenObject::onStart)
        .Method<&HiddenObject::Show>("Show")
        .Method<&HiddenObject::ShowDirectly>("ShowDirectly")
        .Method<&HiddenObject::SetMeHiddenObject>("SetMeHiddenObject");
}

} // namespace Game
