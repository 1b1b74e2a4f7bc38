#pragma once

#include <string>
#include <vector>

#include "framework/shop/ItemBundle.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// The shop's data: every colour and every bundle, in the order of the shop's buttons.
class ShopManager : public engine::DataAsset {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // Loads ownership and equip state: items first, then bundles, each in list order.
    void Initialize();

    std::vector<std::string> categories;
    std::vector<engine::Ref<Item>> items;
    std::vector<engine::Ref<ItemBundle>> bundles;
};

} // namespace KV
