#pragma once

#include <string>

#include "framework/events/EventArgs.h"
#include "framework/events/EventTypes.h"
#include "framework/shop/ItemBundle.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// One bundle in the shop: a buy button while it is not owned, then a select button. Every
// button listens to `selectEvent`, so selecting one unselects the others.
class ShopBundleButton : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize(ItemBundle& bundle);
    void Buy();
    void Select();
    void Unselect();
    void OnSelectBundle(Managers::Events::EventArgs* args);
    void OnCurrencyChanged(Managers::Events::EventArgs* args);

    ItemBundle* Bundle() const { return bundle_.Get(); }

    bool selectWhenBought = false;
    EventTypes selectEvent = EventTypes::SelectBundle;
    std::string selectLocalized = "Select";
    std::string selectedLocalized = "Selected";
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Image> parquetImage;
    engine::Ref<engine::Image> wallImage;
    engine::Ref<engine::Text> priceT;
    engine::Ref<engine::Text> selectT;

private:
    bool CanAfford() const;
    void ShowSelectButton(bool selected);
    void ShowBuyButton(bool shown);
    void SetCaption(const std::string& caption);

    engine::Ref<ItemBundle> bundle_;
};

} // namespace KV
