/*
 * Loads the item's owned and equipped state through the ShopEntry helpers and equips it only when
 * owned. Buying merely marks it owned and takes no currency; ItemBundle charges for the bundle as
 * a whole.
 */
#include "framework/shop/Item.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

void Item::Describe(engine::ComponentRegistry& registry)
{
    registry.AddAsset<Item>("Item")
        .Field("itemName", &Item::itemName)
        .Field("itemDescription", &Item::itemDescription)
        .Field("category", &Item::category)
        .Field("itemColor", &Item::itemColor)
        .Field("itemPrice", &Item::itemPrice)
        .Field("saveName", &Item::saveName)
        .Field("saveKey", &Item::saveKey);
}

void Item::Initialize()
{
    ReadOwned();
    isEquipped_ = HoldsSlot();
}

void Item::Buy()
{
    MarkOwned();
}

void Item::Select()
{
    if (isOwned_) Equip();
}

} // namespace KV
