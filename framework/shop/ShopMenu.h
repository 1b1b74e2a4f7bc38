#pragma once

#include <vector>

#include "framework/boot/IInitializable.h"
#include "framework/currencies/CurrencyUI.h"
#include "framework/panels/PanelManager.h"
#include "framework/shop/ShopBundleButton.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// The shop panel of the menu: one button per bundle of the hub's shop data, opened by
// ShopOpen and announcing ShopClose when it closes.
class ShopMenu : public PanelManager, public IInitializable {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize() override;
    void Exit();
    // Every bundle button below the panel, inactive ones included.
    void GetButtons();

    std::vector<engine::Ref<ShopBundleButton>> buttons;
    engine::Ref<CurrencyUI> currencyPanel;
};

} // namespace KV
