/*
 * Switches a map pin between its three states by changing its label, lock object and graphics
 * layer. The state setters can be called in any order and repeatedly, since each sets the state
 * and the visuals it needs. Label and lock have separate tweens, so one can be restarted without
 * touching the other. Hiding after a shrink is left to the tween's completion.
 */
#include "game/citymap/NeighborhoodLevel.h"

#include "framework/utility/SceneObjectExtensions.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/tween/TransformTweens.h"

namespace Game {

void NeighborhoodLevel::Describe(engine::ComponentRegistry& registry)
{
    // The record type is shared, so it is added only if no one has registered it yet.
    if (!registry.Find<StepData>())
        registry.AddRecord<StepData>("StepData")
            .Field("stepName", &StepData::stepName)
            .Field("stepNameLocalizeID", &StepData::stepNameLocalizeID)
            .Field("stepIcon", &StepData::stepIcon)
            .Field("hideProgressIcon", &StepData::hideProgressIcon)
            .Field("showInProgress", &StepData::showInProgress);
    registry.AddComponent<NeighborhoodLevel>("NeighborhoodLevel")
        .Field("levelData", &NeighborhoodLevel::levelData)
        .Field("popupText", &NeighborhoodLevel::popupText)
        .Field("popup", &NeighborhoodLevel::popup)
        .Field("scene", &NeighborhoodLevel::scene)
        .Field("lockObject", &NeighborhoodLevel::lockObject)
        .Field("graphics", &NeighborhoodLevel::graphics)
        .Field("unlockTime", &NeighborhoodLevel::unlockTime)
        .Field("unlockEase", &NeighborhoodLevel::unlockEase);
}

int NeighborhoodLevel::LockedLayer()
{
    return engine::Engine::Current().GetLayers().NameToLayer(LockedLayerName);
}

void NeighborhoodLevel::Initialize()
{
    if (popupText) popupText->SetText(levelData.stepName);
}

// A negative layer, as for a name that is not found, leaves the graphics unchanged. The comparison
// looks at the root object alone, so children are not touched when the root already has the layer.
void NeighborhoodLevel::SetGraphicsLayer(int layer)
{
    if (graphics && layer >= 0 && graphics->Layer() != layer)
        KV::Extensions::SceneObjectExtensions::SetLayer(*graphics, layer, true);
}

void NeighborhoodLevel::SetCurrentLevel(bool animate)
{
    state_ = State::Current;
    if (engine::Transform* label = popup.Get()) {
        // Starts from nothing and grows to full size in half a second; OutBack overshoots a little
        // before settling.
        label->SetLocalScale(glm::vec3(0.0f));
        label->GetObject().SetActive(true);
        popupTween.Kill();
        popupTween = tween::Scale(*label, 1.0f, 0.5f);
        popupTween.SetEase(tween::Ease::OutBack);
    }
    SetGraphicsLayer(0);
    if (animate) Punch();
    Unlock();
}

void NeighborhoodLevel::Punch()
{
    // Ends an unfinished punch first, so that repeated punches do not add up to a lasting change
    // of scale.
    puchTween.Complete();
    puchTween = tween::PunchScale(GetTransform(), glm::vec3(0.1f), 0.3f, 10, 1.0f);
}

void NeighborhoodLevel::Unlock()
{
    engine::Transform* lock = lockObject.Get();
    if (!lock) return;
    lockTween.Kill();
    // The callback holds its own reference to the lock and not the pin, and checks that the lock
    // still exists before hiding it.
    engine::Ref<engine::Transform> held = lockObject;
    lockTween = tween::Scale(*lock, 0.0f, unlockTime);
    lockTween.SetEase(unlockEase).OnComplete([held] {
        if (held) held->GetObject().SetActive(false);
    });
}

void NeighborhoodLevel::SetLocked()
{
    state_ = State::Locked;
    if (lockObject) {
        // A shrink begun by Unlock would otherwise go on working against the full scale set next.
        // The scale has to be restored because Unlock takes it down to zero.
        lockTween.Kill();
        lockObject->SetLocalScale(glm::vec3(1.0f));
        lockObject->GetObject().SetActive(true);
    }
    SetGraphicsLayer(LockedLayer());
    if (popup) popup->GetObject().SetActive(false);
}

// The lock disappears at once, without the shrink that Unlock plays. The label either shrinks for
// half a second and is then deactivated, or is deactivated right away.
void NeighborhoodLevel::SetCompleted(bool animatePopup)
{
    state_ = State::Completed;
    if (lockObject) lockObject->GetObject().SetActive(false);
    SetGraphicsLayer(0);
    engine::Transform* label = popup.Get();
    if (!label) return;
    // Stops a label still growing from SetCurrentLevel before it is hidden or shrunk.
    popupTween.Kill();
    if (!animatePopup) {
        label->GetObject().SetActive(false);
        return;
    }
    engine::Ref<engine::Transform> held = popup;
    popupTween = tween::Scale(*label, 0.0f, 0.5f);
    popupTween.SetEase(tween::Ease::InBack).OnComplete([held] {
        if (held) held->GetObject().SetActive(false);
    });
}

} // namespace Game
