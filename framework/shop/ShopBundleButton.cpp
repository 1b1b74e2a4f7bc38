/*
 * Drives one shop entry: it shows a bundle's colours, starts with a buy or a select button
 * depending on ownership, and reacts to clicks and bus events. Until the bundle is bought here,
 * currency events keep the buy button in step with the balance. Selection goes through
 * selectEvent, which makes the registered buttons give up the slot before the chosen bundle
 * equips. Initialize must come first, since clicks do nothing without a bundle.
 */
#include "framework/shop/ShopBundleButton.h"

#include "framework/boot/MainManager.h"
#include "framework/widgets/Localizer.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"

namespace KV {

using Managers::Events::BusCallback;

void ShopBundleButton::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<ShopBundleButton>("ShopBundleButton")
        .Field("selectWhenBought", &ShopBundleButton::selectWhenBought)
        .Field("selectEvent", &ShopBundleButton::selectEvent)
        .Field("selectLocalized", &ShopBundleButton::selectLocalized)
        .Field("selectedLocalized", &ShopBundleButton::selectedLocalized)
        .Field("buyButton", &ShopBundleButton::buyButton)
        .Field("selectButton", &ShopBundleButton::selectButton)
        .Field("parquetImage", &ShopBundleButton::parquetImage)
        .Field("wallImage", &ShopBundleButton::wallImage)
        .Field("priceT", &ShopBundleButton::priceT)
        .Field("selectT", &ShopBundleButton::selectT)
        .Method<&ShopBundleButton::Buy>("Buy")
        .Method<&ShopBundleButton::Select>("Select");
}

void ShopBundleButton::Initialize(ItemBundle& bundle)
{
    bundle_ = &bundle;
    if (wallImage) wallImage->SetColor(bundle.ItemColor(0));
    if (parquetImage) parquetImage->SetColor(bundle.ItemColor(1));
    auto& bus = MainManager::Instance().EventManager();
    if (bundle.IsOwned()) {
        ShowBuyButton(false);
        ShowSelectButton(bundle.IsEquipped());
    } else {
        if (priceT) priceT->SetText(std::to_string(bundle.bundlePrice) + "$");
        // The currency events report only later changes, so the starting state has to be set
        // directly.
        if (buyButton) buyButton->SetInteractable(CanAfford());
        ShowBuyButton(true);
        if (selectButton) selectButton->GetObject().SetActive(false);
        // One handler serves both events, since spending and earning can each move the balance
        // across the price. An owned bundle has no price left to watch and skips this.
        auto changed = BusCallback::Bind<&ShopBundleButton::OnCurrencyChanged>(this);
        bus.Register(EventTypes::CurrencySpent, changed, true);
        bus.Register(EventTypes::CurrencyEarned, changed, true);
    }
    bus.Register(selectEvent, BusCallback::Bind<&ShopBundleButton::OnSelectBundle>(this), true);
}

void ShopBundleButton::Buy()
{
    ItemBundle* bundle = bundle_.Get();
    // Tested again at the click, because the bundle's own Buy spends the price without looking at
    // the balance.
    if (!bundle || !CanAfford()) return;
    bundle->Buy();
    ShowBuyButton(false);
    if (selectButton) selectButton->GetObject().SetActive(true);
    auto& bus = MainManager::Instance().EventManager();
    // The event gets a pointer to this local, so a listener must copy the name if it needs it
    // later.
    Managers::Events::StringArgs bought(bundle->bundleName);
    bus.InvokeEvent(EventTypes::OnBoughtShopItem, &bought);
    // Once the bundle is bought, balance changes no longer matter to this button.
    auto changed = BusCallback::Bind<&ShopBundleButton::OnCurrencyChanged>(this);
    bus.Unregister(EventTypes::CurrencySpent, changed);
    bus.Unregister(EventTypes::CurrencyEarned, changed);
    if (selectWhenBought)
        Select();
    else
        Unselect();
}

void ShopBundleButton::Select()
{
    ItemBundle* bundle = bundle_.Get();
    // Leaving early for an equipped bundle avoids releasing its slot only to take it again.
    if (!bundle || !bundle->IsOwned() || bundle->IsEquipped()) return;
    // Every button, this one too, gives up the slot before this bundle takes it.
    MainManager::Instance().EventManager().InvokeEvent(selectEvent, nullptr);
    bundle->Select();
    // The event has just given this button the unselected look as well, so the selected look is
    // set last.
    ShowSelectButton(true);
}

void ShopBundleButton::Unselect()
{
    ShowSelectButton(false);
    if (ItemBundle* bundle = bundle_.Get()) bundle->Unselect();
}

void ShopBundleButton::OnSelectBundle(Managers::Events::EventArgs*)
{
    Unselect();
}

void ShopBundleButton::OnCurrencyChanged(Managers::Events::EventArgs*)
{
    if (buyButton) buyButton->SetInteractable(CanAfford());
}

bool ShopBundleButton::CanAfford() const
{
    const ItemBundle* bundle = bundle_.Get();
    MainManager& hub = MainManager::Instance();
    // Without a currency manager nothing is affordable, which disables the buy button and makes
    // Buy return early.
    if (!bundle || !hub.HasCurrencyManager()) return false;
    // A balance equal to the price is enough: 100 buys a bundle priced 100, while 99 does not.
    return hub.CurrencyManager().Balance(0) >= static_cast<float>(bundle->bundlePrice);
}

void ShopBundleButton::ShowBuyButton(bool shown)
{
    if (buyButton) buyButton->GetObject().SetActive(shown);
}

void ShopBundleButton::ShowSelectButton(bool selected)
{
    if (!selectButton) return;
    selectButton->GetObject().SetActive(true);
    // An equipped bundle keeps its button visible but disabled, so it serves as a label until
    // another bundle is chosen.
    selectButton->SetInteractable(!selected);
    SetCaption(selected ? selectedLocalized : selectLocalized);
}

void ShopBundleButton::SetCaption(const std::string& caption)
{
    if (!selectT) return;
    std::string localized = Localizer::GetString(caption);
    // When the lookup gives an empty text, the caption key itself is shown instead of a blank
    // button.
    selectT->SetText(localized.empty() ? caption : localized);
}

} // namespace KV
