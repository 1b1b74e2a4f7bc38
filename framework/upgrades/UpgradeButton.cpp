/*
 * Keeps one upgrade's texts, buy button and video button in step with its UpgradeItemData.
 * Initialize subscribes to level loading and currency changes, and each of these events leads to
 * UpdateButton, which redraws from the data. Presses enter through Upgrade or WatchAdFree; both
 * let the data decide whether the level rises, then redraw and raise IncUpgrade.
 */
#include "framework/upgrades/UpgradeButton.h"

#include "framework/ads/PelloraAdsManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/boot/MainManager.h"
#include "framework/panels/IInterstitialPacing.h"
#include "platform/engine/loop/Console.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/tween/TransformTweens.h"

namespace KV {

using Managers::Events::BusCallback;

void UpgradeButton::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<UpgradeButton>("UpgradeButton")
        .Field("item", &UpgradeButton::item)
        .Field("haveSound", &UpgradeButton::haveSound)
        .Field("upgradeSound", &UpgradeButton::upgradeSound)
        .Field("adButton", &UpgradeButton::adButton)
        .Field("upgradeButton", &UpgradeButton::upgradeButton)
        .Field("nameT", &UpgradeButton::nameT)
        .Field("levelT", &UpgradeButton::levelT)
        .Field("priceT", &UpgradeButton::priceT)
        .Field("images", &UpgradeButton::images)
        .Method<&UpgradeButton::Upgrade>("Upgrade")
        .Method<&UpgradeButton::WatchAdFree>("WatchAdFree");
}

void UpgradeButton::Initialize()
{
    auto& bus = MainManager::Instance().EventManager();
    auto refresh = BusCallback::Bind<&UpgradeButton::OnBusChange>(this);
    // Unregistering first keeps a repeated Initialize from leaving the same handler registered
    // twice.
    for (EventTypes type : { EventTypes::LevelLoaded, EventTypes::CurrencySpent, EventTypes::CurrencyEarned }) {
        bus.Unregister(type, refresh);
        bus.Register(type, refresh, true);
    }
    // The images must have found their Image before UpdateButton below sets their sprites, or the
    // first state would not show.
    if (images.empty()) GetInteractiveImages();
    for (const auto& image : images)
        if (image) image->Initialize();
    UpdateButton();
}

void UpgradeButton::OnBusChange(Managers::Events::EventArgs*)
{
    UpdateButton();
}

void UpgradeButton::GetInteractiveImages()
{
    images.clear();
    for (KVInteractiveImage* image : GetComponentsInChildren<KVInteractiveImage>(true))
        images.emplace_back(image);
}

void UpgradeButton::UpdateButton()
{
    UpgradeItemData* data = item.Get();
    if (!data) return;
    // Available means below the last level and affordable. At price 50, a balance of 50 enables
    // buying and hides the ad button, while 30 disables buying and offers the video.
    bool available = data->CanUpgrade(true);
    SetInteractable(available);
    if (nameT) nameT->SetText(data->LocalizedName());
    if (levelT) levelT->SetText("Lv." + std::to_string(data->currentLevel));
    if (priceT) priceT->SetText(data->PriceCaption());
    // At the last level a video has nothing to give: the ad button goes too.
    if (available || data->IsMax())
        HideAdButton();
    else
        OfferAdButton();
}

void UpgradeButton::HideAdButton()
{
    // The flag drops before the button is looked up, so AdButtonOffered is right even without an
    // ad button or while it still shrinks.
    adOffered_ = false;
    engine::Button* button = adButton.Get();
    if (!button) return;
    button->SetInteractable(false);
    // The callback runs after the shrink, when the button may be gone, so it holds a Ref it can
    // test instead of the raw pointer.
    engine::Ref<engine::Button> held = adButton;
    SetAdButtonSize(0.0f, 0.3f, tween::Ease::InBack, [held] {
        if (held) held->GetObject().SetActive(false);
    });
}

void UpgradeButton::OfferAdButton()
{
    adOffered_ = true;
    engine::Button* button = adButton.Get();
    if (!button) return;
    button->SetInteractable(true);
    // The object was switched off at the end of the last shrink and must be active again for the
    // growth to be seen.
    if (!button->GetObject().ActiveSelf()) button->GetObject().SetActive(true);
    SetAdButtonSize(1.0f, 0.4f, tween::Ease::OutBack);
}

void UpgradeButton::SetInteractable(bool interactable)
{
    if (upgradeButton) upgradeButton->SetInteractable(interactable);
    for (const auto& image : images)
        if (image) image->SetInteractive(interactable);
}

void UpgradeButton::SetAdButtonSize(float size, float duration, tween::Ease ease, std::function<void()> completed)
{
    // One tween at a time drives the scale; a shrink still running would otherwise work against a
    // growth started by the next refresh.
    adButtonTween.Kill();
    engine::Button* button = adButton.Get();
    if (!button) return;
    adButtonTween = tween::Scale(button->GetTransform(), size, duration);
    adButtonTween.SetEase(ease);
    if (completed) adButtonTween.OnComplete(std::move(completed));
}

void UpgradeButton::Upgrade()
{
    UpgradeItemData* data = item.Get();
    // Upgrade checks the price again itself, so a press that comes after the balance has dropped
    // changes nothing.
    if (!data || !data->Upgrade(true)) return;
    // The payment is made before the level rises, so a refresh it sets off would still show the
    // old level and price; this one shows the new ones.
    UpdateButton();
    RaiseIncUpgrade();
    if (haveSound) {
        MainManager& hub = MainManager::Instance();
        if (hub.HasAudioManager()) hub.AudioManager().PlayAudio(upgradeSound);
    }
}

void UpgradeButton::WatchAdFree()
{
    UpgradeItemData* data = item.Get();
    // At the last level a video would buy nothing.
    if (!data || !data->CanUpgrade(false)) return;
    engine::Console::Info("Try watch RV ads for upgrade " + data->name);
    MainManager& hub = MainManager::Instance();
    if (!hub.HasPelloraAdsManager()) return;
    // The reward may arrive long after the press, so the callback keeps a Ref and looks the button
    // up again.
    engine::Ref<UpgradeButton> self(this);
    hub.PelloraAdsManager().GetRewarded(
        [self] {
            UpgradeButton* button = self.Get();
            if (!button || !button->item) return;
            // Only an upgrade that happened is announced and counts as the video's use.
            if (!button->item->Upgrade(false)) return;
            button->UpdateButton();
            IInterstitialPacing::ResetRunning();
            button->RaiseIncUpgrade();
        },
        "INC_" + data->name);
}

void UpgradeButton::RaiseIncUpgrade()
{
    // Reads item unchecked: both callers have just upgraded through it. The args are a local, so a
    // listener must not keep the pointer after the call.
    Managers::Events::StringArgs args(item->name);
    MainManager::Instance().EventManager().InvokeEvent(EventTypes::IncUpgrade, &args);
}

} // namespace KV
