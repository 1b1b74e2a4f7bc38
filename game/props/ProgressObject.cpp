/*
 * Shows and hides one object by its scale, animated or at once. Each of these calls first kills
 * the running scale tween, so the latest one decides. Showing returns to the scale noted in Awake
 * and, with a fall animation, to the position noted in SetFallAnimation.
 */
#include "game/props/ProgressObject.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"
#include "platform/tween/TransformTweens.h"

namespace Game {

void ProgressObject::Awake()
{
    scale_ = GetTransform().LocalScale();
}

void ProgressObject::SetFallAnimation(engine::Transform* point, float power, int jumpCount)
{
    fallAnim_ = true;
    fallPoint_ = engine::Ref<engine::Transform>(point);
    jumpPower_ = power;
    jumpCount_ = jumpCount;
    // The place to land is where the object stands now, so call this while it is at rest.
    localPos_ = GetTransform().LocalPosition();
}

void ProgressObject::Activate()
{
    if (!GetObject().ActiveSelf()) GetObject().SetActive(true);
}

void ProgressObject::Show()
{
    // A hide still running would otherwise switch the object off at its end.
    scaleTween_.Kill();
    Activate();
    scaleTween_ = tween::Scale(GetTransform(), scale_, 0.5f);
    if (!fallAnim_) return;
    // The local position is copied as it is, so the point should share this object's parent.
    if (engine::Transform* point = fallPoint_.Get()) GetTransform().SetLocalPosition(point->LocalPosition());
    tween::LocalJump(GetTransform(), localPos_, jumpPower_, jumpCount_, 0.5f);
}

void ProgressObject::Hide()
{
    scaleTween_.Kill();
    engine::Ref<engine::Object> self(GetObject());
    scaleTween_ = tween::Scale(GetTransform(), glm::vec3(0.0f), 0.5f);
    scaleTween_.SetEase(tween::Ease::InBack).OnComplete([self] {
        if (engine::Object* object = self.Get()) object->SetActive(false);
    });
}

void ProgressObject::ShowDirectly()
{
    scaleTween_.Kill();
    GetTransform().SetLocalScale(scale_);
    Activate();
    if (fallAnim_) GetTransform().SetLocalPosition(localPos_);
}

void ProgressObject::HideDirectly()
{
    scaleTween_.Kill();
    GetTransform().SetLocalScale(glm::vec3(0.0f));
    GetObject().SetActive(false);
}

void ProgressObject::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<ProgressObject>("ProgressObject");
}

} // namespace Game
