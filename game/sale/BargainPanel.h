#pragma once

#include <string>

#include "framework/panels/PanelManager.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// The sale's buttons and offer. It takes a press only while an offer is shown and no answer to
// it is under way.
class BargainPanel : public KV::PanelManager {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize() override;
    void SetOfferPrice(int price);
    void ShowAdButton();
    void PunchPrice();
    // Offers the shown price again, as after a video that paid nothing.
    void SetAccepting(bool accepting);

    void NextCustomerButton();
    void AdButton();
    void AcceptButton();

    bool Accepting() const { return accepting_; }
    bool AdButtonShown() const { return adButton && adButton->ActiveSelf(); }

    std::string offerLocalized = "Offer";
    engine::Ref<engine::Text> priceT;
    engine::Ref<engine::Object> nextBtn;
    engine::Ref<engine::Object> adButton;

    static constexpr const char* AdPlacement = "BargainNextOffer";

private:
    tween::Tween priceTween;
    bool accepting_ = false;
};

} // namespace Game
