/*
 * Fades a panel by stepping its canvas group's alpha once per frame in a routine. Appear and
 * Disappear share one routine handle and stop the running fade before starting their own, so the
 * two do not pull the alpha in opposite directions. Initialize has to come first, since both fades
 * dereference the canvas group it looks up.
 */
#include "framework/panels/PanelManager.h"

#include "platform/engine/loop/Routine.h"
#include "platform/engine/loop/Time.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"

namespace KV {

void PanelManager::Initialize()
{
    // A group already assigned is kept; the lookup only fills an empty reference.
    if (!CanvasGroup) CanvasGroup = GetComponent<engine::CanvasGroup>();
}

void PanelManager::Appear(Managers::Events::EventArgs*)
{
    StopAppearDisappearCoroutine();
    // FadeOut ends by switching the object off, so it is switched on again before the new fade
    // starts.
    GetObject().SetActive(true);
    appearDisappearCoroutine = StartRoutine(FadeIn());
}

void PanelManager::Disappear()
{
    if (!GetObject().ActiveSelf()) return;
    StopAppearDisappearCoroutine();
    appearDisappearCoroutine = StartRoutine(FadeOut());
}

void PanelManager::StopAppearDisappearCoroutine()
{
    StopRoutine(appearDisappearCoroutine);
}

// Unscaled, so panels work while the game's time scale is 0; the alpha is not reset first.
engine::Routine PanelManager::FadeIn()
{
    engine::CanvasGroup& group = *CanvasGroup;
    while (group.Alpha() < 1.0f) {
        // Each step is the frame's share of the whole time: with appearTime 0.5 and a frame of
        // 0.02 the alpha grows by 0.04, so 0 to 1 takes about 25 frames. A time of 0 jumps
        // straight to 1 and avoids the division.
        group.SetAlpha(appearTime > 0.0f ? group.Alpha() + engine::Time().UnscaledDeltaTime() / appearTime : 1.0f);
        co_await engine::NextFrame {};
    }
    group.SetBlocksRaycasts(true);
    group.SetInteractable(true);
}

engine::Routine PanelManager::FadeOut()
{
    engine::CanvasGroup& group = *CanvasGroup;
    while (group.Alpha() > 0.0f) {
        group.SetAlpha(
            disappearTime > 0.0f ? group.Alpha() - engine::Time().UnscaledDeltaTime() / disappearTime : 0.0f);
        co_await engine::NextFrame {};
    }
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    // Switched off last; Disappear checks ActiveSelf to recognise a panel that is already hidden.
    GetObject().SetActive(false);
}

void PanelManager::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<PanelManager>("PanelManager")
        .Field("CanvasGroup", &PanelManager::CanvasGroup)
        .Field("appearTime", &PanelManager::appearTime)
        .Field("disappearTime", &PanelManager::disappearTime)
        .Method<&PanelManager::Disappear>("Disappear");
}

} // namespace KV
