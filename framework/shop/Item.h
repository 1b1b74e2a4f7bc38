#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "framework/shop/ShopEntry.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

enum class ItemCategories : int32_t { Wall = 0, Parquet = 1 };

// One colour of the shop. Items of one category compete for one equip slot (`saveName`); the
// value written there (`saveKey`) is what the level reads as the colour's index.
class Item : public ShopEntry {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize();
    void Buy();
    void Select();

    std::string itemName;
    std::string itemDescription;
    ItemCategories category = ItemCategories::Wall;
    glm::vec4 itemColor { 1.0f };
    int itemPrice = 0;

protected:
    std::string OwnedKey() const override { return itemName + "ItemOwned"; }
};

} // namespace KV
