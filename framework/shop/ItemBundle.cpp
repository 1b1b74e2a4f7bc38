/*
 * Loads, sells and equips a bundle together with its items. Buying marks the bundle owned, then
 * its items, and then spends the price; selecting lets the owned items equip themselves before the
 * bundle takes its own slot.
 */
#include "framework/shop/ItemBundle.h"

#include "framework/events/EventRunner.h"
#include "platform/engine/loop/Prefs.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

void ItemBundle::Describe(engine::ComponentRegistry& registry)
{
    registry.AddAsset<ItemBundle>("ItemBundle")
        .Field("bundleName", &ItemBundle::bundleName)
        .Field("bundleDescription", &ItemBundle::bundleDescription)
        .Field("bundleIcon", &ItemBundle::bundleIcon)
        .Field("bundlePrice", &ItemBundle::bundlePrice)
        .Field("items", &ItemBundle::items)
        .Field("isDefault", &ItemBundle::isDefault)
        .Field("saveName", &ItemBundle::saveName)
        .Field("saveKey", &ItemBundle::saveKey);
}

glm::vec4 ItemBundle::ItemColor(size_t index) const
{
    // An empty entry gives white too, not only an index past the end.
    if (index >= items.size() || !items[index]) return glm::vec4 { 1.0f };
    return items[index]->itemColor;
}

void ItemBundle::Initialize()
{
    if (isDefault) {
        isOwned_ = true;
        engine::Prefs().SetInt(OwnedKey(), 1);
        // This runs at each initialisation, so an item added to the default bundle later is
        // granted as well.
        BuyItems();
    } else {
        ReadOwned();
    }
    // On a fresh install the first bundle initialised takes the slot, owned or not.
    if (!engine::Prefs().HasKey(saveName))
        Equip();
    else
        isEquipped_ = HoldsSlot();
}

// The balance is not tested here; ShopBundleButton does that before it calls. When MarkOwned
// returns false, nothing is granted or charged.
void ItemBundle::Buy()
{
    if (!MarkOwned()) return;
    BuyItems();
    (void)Managers::Events::EventRunner::SpendCurrency(0, static_cast<float>(bundlePrice), true);
}

void ItemBundle::Select()
{
    if (!isOwned_) return;
    for (const auto& item : items)
        if (item && item->IsOwned()) item->Select();
    Equip();
}

void ItemBundle::BuyItems()
{
    for (const auto& item : items)
        if (item) item->Buy();
}

} // namespace KV
