#include "framework/shop/Item.h"

#include "platform/engine/loop/Engine.h"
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
    engine::Preferences& prefs = engine::Prefs();
    isOwned_ = prefs.GetInt(OwnedKey(), 0) == 1;
    if (prefs.HasKey(saveName)) isEquipped_ = prefs.GetInt(saveName) == saveKey;
}

void Item::Buy()
{
    if (isOwned_) return;
    isOwned_ = true;
    engine::Prefs().SetInt(OwnedKey(), 1);
}

void Item::Select()
{
    if (!isOwned_) return;
    engine::Prefs().SetInt(saveName, saveKey);
    isEquipped_ = true;
}

void Item::Unselect()
{
    engine::Preferences& prefs = engine::Prefs();
    if (prefs.HasKey(saveName) && prefs.GetInt(saveName) == saveKey) prefs.DeleteKey(saveName);
    isEquipped_ = false;
}

} // namespace KV
