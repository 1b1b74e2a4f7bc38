#pragma once

#include <string>
#include <vector>

#include "framework/shop/Item.h"
#include "platform/engine/objects/Ref.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// A wall colour (element 0) and a parquet colour (element 1) sold together for currency 0.
class ItemBundle : public ShopEntry {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize();
    void Buy();
    void Select();
    // The element's colour, or white when the bundle has fewer items.
    glm::vec4 ItemColor(size_t index) const;

    std::string bundleName;
    std::string bundleDescription;
    std::string bundleIcon;
    int bundlePrice = 0;
    std::vector<engine::Ref<Item>> items;
    bool isDefault = false;

protected:
    std::string OwnedKey() const override { return bundleName + "BundleOwned"; }

private:
    void BuyItems();
};

} // namespace KV
