/*
 * Shows a claim panel that tracks a world point on screen and trades a rewarded video for a
 * callback. For each use the owner calls Initialize, sets the reward display, then Setup and
 * Appear; Claim passes the stored callback to the ads manager. That callback runs the owner's
 * action and then hides the panel. The scale tween is shared by Appear and Disappear, so each
 * kills the other's before starting its own.
 */
#include "game/thief/RvElementPanel.h"

#include "framework/ads/PelloraAdsManager.h"
#include "framework/boot/MainManager.h"
#include "platform/engine/loop/Console.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/Observable.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Game {

void RvElementPanel::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<RvElementPanel>("RvElementPanel")
        .Base<KV::PanelManager>()
        .Field("showDuration", &RvElementPanel::showDuration)
        .Field("hideDuration", &RvElementPanel::hideDuration)
        .Field("showEase", &RvElementPanel::showEase)
        .Field("hideEase", &RvElementPanel::hideEase)
        .Field("claimButton", &RvElementPanel::claimButton)
        .Field("reward", &RvElementPanel::reward)
        .Field("priceT", &RvElementPanel::priceT)
        .Field("hideRewardSize", &RvElementPanel::hideRewardSize)
        .Field("showRewardSize", &RvElementPanel::showRewardSize)
        .Method<&RvElementPanel::Claim>("Claim");
}

void RvElementPanel::Initialize()
{
    // CanvasGroup doubles as the mark of a prepared panel, so a reused one returns here with its
    // state untouched. If the base call leaves it null, the next Initialize tries again.
    if (CanvasGroup) return;
    PanelManager::Initialize();
    if (!CanvasGroup) {
        engine::Console::Error("RvElementPanel: the panel has no CanvasGroup", this);
        return;
    }
    // Starting from zero scale lets the first Appear grow the panel up to 1.
    GetTransform().SetLocalScale(glm::vec3(0.0f));
    CanvasGroup->SetAlpha(0.0f);
    CanvasGroup->SetInteractable(false);
    CanvasGroup->SetBlocksRaycasts(false);
}

void RvElementPanel::Setup(ClaimAction action, std::string placement, engine::Transform* point)
{
    engine::Ref<RvElementPanel> self(this);
    // The callback may be answered after this panel is destroyed, so it holds a Ref instead of a
    // bare pointer. The owner's action runs either way, and runs first; an owner that forgets the
    // panel inside it still gets it hidden by the next step.
    claimAction = [action = std::move(action), self] {
        if (action) action();
        if (RvElementPanel* panel = self.Get()) panel->Disappear();
    };
    placementText = std::move(placement);
    panelPoint = engine::Ref<engine::Transform>(point);
}

void RvElementPanel::ShowReward(int amount)
{
    if (engine::Object* shown = reward.Get()) shown->SetActive(true);
    if (engine::Text* text = priceT.Get()) text->SetText(std::to_string(amount));
    SetSize(showRewardSize, 0.0f, tween::Ease::Linear);
}

void RvElementPanel::HideReward()
{
    if (engine::Object* shown = reward.Get()) shown->SetActive(false);
    SetSize(hideRewardSize, 0.0f, tween::Ease::Linear);
}

void RvElementPanel::SetSize(float size, float duration, tween::Ease ease)
{
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    // Killed even for an instant change, otherwise a running tween would overwrite the new height
    // on its next tick.
    sizeTween_.Kill();
    if (duration <= 0.0f) {
        rect->SetSizeDelta({ rect->SizeDelta().x, size });
        return;
    }
    engine::Ref<engine::RectTransform> held(rect);
    // The tween starts from the height read here and rereads the width on every step, so a width
    // changed meanwhile survives. Both lambdas tolerate a destroyed rect.
    sizeTween_ = tween::To<float>([held] { return held ? held->SizeDelta().y : 0.0f; },
        [held](const float& height) {
            if (held) held->SetSizeDelta({ held->SizeDelta().x, height });
        },
        size, duration);
    sizeTween_.SetEase(ease);
}

void RvElementPanel::Appear(KV::Managers::Events::EventArgs* eventArgs)
{
    PanelManager::Appear(eventArgs);
    // A panel reopened while still shrinking grows from its current scale instead of being pulled
    // both ways.
    scaleTween_.Kill();
    scaleTween_ = tween::Scale(GetTransform(), 1.0f, showDuration);
    scaleTween_.SetEase(showEase);
    SetClaimable(true);
    positionUpdater.Dispose();
    // Placed once right away, so it does not show at its previous position until the first update.
    FollowPoint();
    positionUpdater = rx::EveryUpdate().Subscribe([this] { FollowPoint(); });
    // Disappear leaves the updater running, so the panel keeps tracking its point while it
    // shrinks; disabling ends it.
    positionUpdater.EndOnDisable(*this);
}

void RvElementPanel::Disappear()
{
    // A panel already back in its pool has nothing to hide.
    if (!GetObject().ActiveSelf()) return;
    PanelManager::Disappear();
    scaleTween_.Kill();
    scaleTween_ = tween::Scale(GetTransform(), 0.0f, hideDuration);
    scaleTween_.SetEase(hideEase);
    // The button is locked as soon as hiding begins, so no claim can start from a closing panel.
    SetClaimable(false);
}

void RvElementPanel::Claim()
{
    KV::MainManager* hub = KV::MainManager::Existing();
    // Without an ads manager or a Setup action the tap does nothing, and no video is requested.
    if (!hub || !hub->HasPelloraAdsManager() || !claimAction) return;
    hub->PelloraAdsManager().GetRewarded(claimAction, placementText);
}

void RvElementPanel::SetClaimable(bool claimable)
{
    if (engine::Button* button = claimButton.Get()) button->SetInteractable(claimable);
}

void RvElementPanel::FollowPoint()
{
    engine::Camera* camera = engine::Camera::Main();
    engine::Transform* point = panelPoint.Get();
    // With no main camera or no point the panel stays where it was.
    if (!camera || !point) return;
    glm::vec3 screen = camera->WorldToScreenPoint(point->Position());
    GetTransform().SetPosition({ screen.x, screen.y, 0.0f });
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetScreenPosition({ screen.x, screen.y });
}

} // namespace Game
