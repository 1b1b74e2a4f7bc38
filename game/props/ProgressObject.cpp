#include "game/props/ProgressObject.h"

#include "platform/engine/objects/Object.h"
#include "platform/tween/TransformTweens.h"

namespace Game {

void ProgressObject::Awake() { _scale = GetTransform().LocalScale(); }

void ProgressObject::SetFallAnimation(engine::Transform* point, float power, int jumpCount) {
    _fallAnim = true;
    _fallPoint = engine::Ref<engine::Transform>(point);
    _jumpPower = power;
    _jumpCount = jumpCount;
    _localPos = GetTransform().LocalPosition();
}

void ProgressObject::Activate() {
    if (!GetObject().ActiveSelf()) GetObject().SetActive(true);
}

void ProgressObject::Show() {
    _scaleTween.Kill();
    Activate();
    _scaleTween = tween::Scale(GetTransform(), _scale, 0.5f);
    if (!_fallAnim) return;
    if (engine::Transform* point = _fallPoint.Get()) GetTransform().SetLocalPosition(point->LocalPosition());
    tween::LocalJump(GetTransform(), _localPos, _jumpPower, _jumpCount, 0.5f);
}

void ProgressObject::Hide() {
    _scaleTween.Kill();
    engine::Ref<engine::Object> self(GetObject());
    _scaleTween = tween::Scale(GetTransform(), glm::vec3(0.0f), 0.5f);
    _scaleTween.SetEase(tween::Ease::InBack).OnComplete([self] {
        if (engine::Object* object = self.Get()) object->SetActive(false);
    });
}

void ProgressObject::ShowDirectly() {
    _scaleTween.Kill();
    GetTransform().SetLocalScale(_scale);
    Activate();
    if (_fallAnim) GetTransform().SetLocalPosition(_localPos);
}

void ProgressObject::HideDirectly() {
    _scaleTween.Kill();
    GetTransform().SetLocalScale(glm::vec3(0.0f));
    GetObject().SetActive(false);
}

} // namespace Game
