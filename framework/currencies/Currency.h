#pragma once

#include <string>

#include "framework/events/EventArgs.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// One balance of the store, saved under "Currency" + its index after every change.
struct Currency {
    static void Describe(engine::ComponentRegistry& registry);

    std::string currencyImage;
    std::string currencySign;
    float currencyAmount = 0.0f;
    // The balance belongs to one level: it is zeroed on every LevelLoaded and never read back.
    bool resetOnLevelChange = false;
    int32_t currencyId = 0;

    void Initialize(int cId);
    // Neither checks anything: spending more than there is leaves a negative balance.
    void Earn(float earningsAmount);
    void Spend(float spentAmount);
    void SetPlayerPref() const;
    // Bus callback: the balance becomes 0, not saved.
    void Reset(Managers::Events::EventArgs* args);

    int32_t CurrencyId() const { return currencyId; }
};

} // namespace KV
