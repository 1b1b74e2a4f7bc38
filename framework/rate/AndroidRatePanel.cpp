/*
 * Opens and closes the rating prompt on two bus events and handles its two buttons. Accepting
 * opens the store page and stores a flag in the preferences; putting it off only closes the panel
 * and leaves the flag as it was, so AppReview can ask again later.
 */
#include "framework/rate/AndroidRatePanel.h"

#include "framework/boot/MainManager.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

using Managers::Events::BusCallback;

void AndroidRatePanel::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<AndroidRatePanel>("AndroidRatePanel")
        .Base<PanelManager>()
        .Method<&AndroidRatePanel::RateButtonClick>("RateButtonClick")
        .Method<&AndroidRatePanel::MaybeButtonClick>("MaybeButtonClick");
}

std::string AndroidRatePanel::StoreLink(const std::string& applicationId)
{
    return "market://details?id=" + applicationId;
}

void AndroidRatePanel::Initialize()
{
    PanelManager::Initialize();
    auto& bus = MainManager::Instance().EventManager();
    bus.Register(
        EventTypes::AndroidRatePanelOpen, BusCallback::Bind<&AndroidRatePanel::AndroidRatePanelOpen>(this), false);
    bus.Register(
        EventTypes::AndroidRatePanelClose, BusCallback::Bind<&AndroidRatePanel::AndroidRatePanelClose>(this), false);
}

void AndroidRatePanel::AndroidRatePanelOpen(Managers::Events::EventArgs*)
{
    Appear(nullptr);
}

void AndroidRatePanel::AndroidRatePanelClose(Managers::Events::EventArgs*)
{
    Disappear();
}

void AndroidRatePanel::RateButtonClick()
{
    engine::App().OpenURL(StoreLink(engine::App().Identifier()));
    // AppReview reads this key just before it would open the panel, and a stored 1 keeps the panel
    // from being asked for again.
    engine::Prefs().SetInt("AndroidRate", 1);
    Disappear();
}

void AndroidRatePanel::MaybeButtonClick()
{
    Disappear();
}

} // namespace KV
