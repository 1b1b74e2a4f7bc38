#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "platform/engine/scenes/DataAsset.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

enum class ItemCategories : int32_t { Wall = 0, Parquet = 1 };

// One colour of the shop. Items of one category compete for one equip slot (`saveName`); the
// value written there (`saveKey`) is what the level reads as the colour's index.
class Item : public engine::DataAsset {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize();
    void Buy();
    void Select();
    void Unselect();

    bool IsOwned() const { return isOwned_; }
    bool IsEquipped() const { return isEquipped_; }

    std::string itemName;
    std::string itemDescription;
    ItemCategories category = ItemCategories::Wall;
    glm::vec4 itemColor { 1.0f };
    int itemPrice = 0;
    std::string saveName;
    int saveKey = 0;

private:
    std::string OwnedKey() const { return itemName + "ItemOwned"; }

    bool isOwned_ = false;
    bool isEquipped_ = false;
};

} // namespace KV
