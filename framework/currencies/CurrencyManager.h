#pragma once

#include <vector>

#include "framework/currencies/Currency.h"
#include "framework/currencies/ICurrencyStore.h"
#include "platform/engine/scenes/DataAsset.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// The currency store. A currency's index in `currencies` is its identifier everywhere. Its
// bus callbacks are the first of CurrencyEarned and CurrencySpent, so every later listener
// reads the new balance.
class CurrencyManager : public engine::DataAsset, public ICurrencyStore {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // The hub's store; throws std::logic_error when none is wired or it is another kind.
    static CurrencyManager& Current();

    void Initialize() override;
    // 0 for an index outside the store.
    float Balance(int currencyId) const override;

    void EarnMoney(Managers::Events::EventArgs* args);
    void SpendMoney(Managers::Events::EventArgs* args);

    int Count() const { return static_cast<int>(currencies.size()); }
    // nullptr for an index outside the store.
    Currency* Find(int currencyId);

    std::vector<Currency> currencies;

private:
    Currency* Changed(Managers::Events::EventArgs* args, const char* what);
};

} // namespace KV
