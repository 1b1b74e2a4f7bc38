/*
 * Keeps ownership and selection in preferences: entries with the same saveName compete for one
 * slot, and the saveKey stored there names the winner.
 */
#include "framework/shop/ShopEntry.h"

#include "platform/engine/loop/Prefs.h"

namespace KV {

void ShopEntry::Unselect()
{
    // Another entry may hold the slot by now; deleting it unchecked would wipe that entry's
    // selection.
    if (HoldsSlot()) engine::Prefs().DeleteKey(saveName);
    isEquipped_ = false;
}

void ShopEntry::ReadOwned()
{
    isOwned_ = engine::Prefs().GetInt(OwnedKey(), 0) == 1;
}

bool ShopEntry::MarkOwned()
{
    if (isOwned_) return false;
    isOwned_ = true;
    engine::Prefs().SetInt(OwnedKey(), 1);
    return true;
}

void ShopEntry::Equip()
{
    engine::Prefs().SetInt(saveName, saveKey);
    isEquipped_ = true;
}

bool ShopEntry::HoldsSlot() const
{
    engine::Preferences& prefs = engine::Prefs();
    return prefs.HasKey(saveName) && prefs.GetInt(saveName) == saveKey;
}

} // namespace KV
