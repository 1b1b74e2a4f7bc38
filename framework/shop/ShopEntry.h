#pragma once

#include <string>

#include "platform/engine/scenes/DataAsset.h"

namespace KV {

// What an item and a bundle of the shop share: owned once bought (marked under its own key),
// and equipped while its slot `saveName` holds its `saveKey`.
class ShopEntry : public engine::DataAsset {
public:
    bool IsOwned() const { return isOwned_; }
    bool IsEquipped() const { return isEquipped_; }
    void Unselect();

    std::string saveName;
    int saveKey = 0;

protected:
    virtual std::string OwnedKey() const = 0;

    void ReadOwned();
    // Marks it owned; false when it already was.
    bool MarkOwned();
    // Writes its key into the slot.
    void Equip();
    bool HoldsSlot() const;

    bool isOwned_ = false;
    bool isEquipped_ = false;
};

} // namespace KV
