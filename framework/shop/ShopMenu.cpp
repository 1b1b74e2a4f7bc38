/*
 * Ties the shop panel to the hub: Initialize fills the currency display, pairs buttons with
 * bundles by position and subscribes the panel's Appear to ShopOpen. Exit is the way back, hiding
 * the panel before ShopClose is raised.
 */
#include "framework/shop/ShopMenu.h"

#include "framework/boot/MainManager.h"
#include "framework/currencies/CurrencyManager.h"
#include "framework/shop/ShopManager.h"
#include "platform/engine/loop/Console.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

using Managers::Events::BusCallback;

void ShopMenu::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<ShopMenu>("ShopMenu")
        .Base<PanelManager>()
        .Field("buttons", &ShopMenu::buttons)
        .Field("currencyPanel", &ShopMenu::currencyPanel)
        .Method<&ShopMenu::Exit>("Exit");
}

void ShopMenu::Initialize()
{
    PanelManager::Initialize();
    MainManager& hub = MainManager::Instance();
    if (currencyPanel && hub.HasCurrencyManager()) {
        // Find is reached through the concrete CurrencyManager, so with another implementation, or
        // without a currency 0, the panel is left as it is.
        if (auto* store = dynamic_cast<CurrencyManager*>(&hub.CurrencyManager()))
            if (const Currency* money = store->Find(0)) currencyPanel->Initialize(*money);
    }
    // A list set in the data keeps its own order; otherwise the order of the children decides
    // which bundle each button gets.
    if (buttons.empty()) GetButtons();
    if (hub.HasShopManager()) {
        const auto& bundles = hub.ShopManager().bundles;
        // A shop with fewer buttons than bundles is a data fault: the extra bundles go unshown.
        if (buttons.size() < bundles.size())
            engine::Console::Error("ShopMenu: " + std::to_string(buttons.size()) + " buttons for " +
                std::to_string(bundles.size()) + " bundles; the rest are not shown");
        // An empty reference on either side leaves out that pair without shifting the rest: if
        // button 1 is missing, bundle 2 still goes to button 2.
        for (size_t i = 0; i < bundles.size() && i < buttons.size(); ++i)
            if (buttons[i] && bundles[i]) buttons[i]->Initialize(*bundles[i]);
    }
    hub.EventManager().Register(
        EventTypes::ShopOpen, BusCallback::Bind<&PanelManager::Appear>(static_cast<PanelManager*>(this)), true);
}

void ShopMenu::Exit()
{
    Disappear();
    MainManager::Instance().EventManager().InvokeEvent(EventTypes::ShopClose, nullptr);
}

void ShopMenu::GetButtons()
{
    buttons.clear();
    for (ShopBundleButton* button : GetComponentsInChildren<ShopBundleButton>(true))
        buttons.emplace_back(button);
}

} // namespace KV
