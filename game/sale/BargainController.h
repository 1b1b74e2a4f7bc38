#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "framework/boot/IInitializable.h"
#include "framework/events/EventArgs.h"
#include "game/sale/BargainCharacter.h"
#include "game/sale/BargainPanel.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// Sells the finished house: customers come one after another with random offers; the last one
// offers from its own range, and a rewarded video multiplies that offer by 5. Accepting pays,
// wins the level and clears the saved construction progress.
class BargainController : public engine::Behaviour, public KV::IInitializable {
public:
    static constexpr const char* FirstLevelCompletedKey = "FirstLevelIsCompleted";
    static constexpr int VideoMultiplier = 5;

    static void Describe(engine::ComponentRegistry& registry);

    void Initialize() override;
    void OnFinishConstrucktion(KV::Managers::Events::EventArgs* args);
    void NextCustomer(KV::Managers::Events::EventArgs* args);
    void AcceptOffer(KV::Managers::Events::EventArgs* args);
    void OnAdButtonClicked(KV::Managers::Events::EventArgs* args);

    bool Started() const { return started_; }
    bool Sold() const { return sold_; }
    int OfferPrice() const { return offerPrice; }
    int CustomersLeft() const { return nextCustomerCount; }

    engine::Ref<engine::Object> bargainSystem;
    engine::Ref<BargainCharacter> myCharacter;
    std::vector<engine::Ref<BargainCharacter>> customers;
    glm::ivec2 priceMinMax { 100, 200 };
    glm::ivec2 lastPriceMinMax { 200, 300 };
    int nextCustomerCount = 3;
    float acceptDelay = 1.0f;

protected:
    void OnDisable() override;

private:
    void GetRandomCharacter();
    void GetNextChar();
    void UpdatePrice();
    void ShakeHandsAndSell();
    void CompleteSale();
    BargainPanel* Panel() const;
    BargainCharacter* Customer() const;

    int bargainCharIndex = -1;
    int offerPrice = 0;
    int saleDelay_ = -1;
    bool started_ = false;
    bool sold_ = false;
};

} // namespace Game
