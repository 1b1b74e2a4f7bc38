/*
 * Holds the balances and changes them in answer to bus events. Earn and spend events both pass
 * through Changed, which checks the record and finds the currency before the amount is applied.
 * Initialize must run before events can reach the store.
 */
#include "framework/currencies/CurrencyManager.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <stdexcept>
#include <string>

#include "framework/boot/MainManager.h"
#include "platform/engine/loop/Console.h"

namespace KV {

using Managers::Events::BusCallback;
using Managers::Events::CurrencyArgs;

CurrencyManager& CurrencyManager::Current()
{
    MainManager& hub = MainManager::Instance();
    if (!hub.HasCurrencyManager()) throw std::logic_error("MainManager: 'currencyManager' is not set");
    // The hub exposes only the store interface, so the concrete type is checked here; the cast
    // gives null for any other implementation.
    auto* store = dynamic_cast<CurrencyManager*>(&hub.CurrencyManager());
    if (!store) throw std::logic_error("MainManager: 'currencyManager' is not a CurrencyManager");
    return *store;
}

void CurrencyManager::Initialize()
{
    auto& bus = MainManager::Instance().EventManager();
    bus.Register(EventTypes::CurrencyEarned, BusCallback::Bind<&CurrencyManager::EarnMoney>(this), false);
    bus.Register(EventTypes::CurrencySpent, BusCallback::Bind<&CurrencyManager::SpendMoney>(this), false);
    // Each currency is told its position in the list, which serves as its identifier. Reordering
    // the list therefore changes what existing identifiers refer to.
    for (int i = 0; i < Count(); ++i)
        currencies[static_cast<size_t>(i)].Initialize(i);
}

// The pointer leads into the vector, so it must not be kept across anything that adds or removes
// currencies.
Currency* CurrencyManager::Find(int currencyId)
{
    if (currencyId < 0 || currencyId >= Count()) return nullptr;
    return &currencies[static_cast<size_t>(currencyId)];
}

float CurrencyManager::Balance(int currencyId) const
{
    // Negative values are rejected before the cast, which would turn them into huge indices. The
    // result 0 can mean an unknown currency as well as an empty one.
    if (currencyId < 0 || currencyId >= Count()) return 0.0f;
    return currencies[static_cast<size_t>(currencyId)].currencyAmount;
}

Currency* CurrencyManager::Changed(Managers::Events::EventArgs* args, const char* what)
{
    // A null argument also ends up here as null, so it is logged like a record of the wrong type.
    auto* change = dynamic_cast<CurrencyArgs*>(args);
    if (!change) {
        engine::Console::Error(std::string("CurrencyManager: ") + what + " without a currency record");
        return nullptr;
    }
    Currency* currency = Find(change->currencyId);
    if (!currency)
        engine::Console::Error(std::string("CurrencyManager: ") + what + " of currency " +
            std::to_string(change->currencyId) + ", which the store does not have");
    return currency;
}

void CurrencyManager::EarnMoney(Managers::Events::EventArgs* args)
{
    // The unchecked cast holds because Changed returns a currency only after its own dynamic cast
    // of the same argument succeeded.
    if (Currency* currency = Changed(args, "earning")) currency->Earn(static_cast<CurrencyArgs*>(args)->changeAmount);
}

void CurrencyManager::SpendMoney(Managers::Events::EventArgs* args)
{
    if (Currency* currency = Changed(args, "spending")) currency->Spend(static_cast<CurrencyArgs*>(args)->changeAmount);
}

void CurrencyManager::Describe(engine::ComponentRegistry& registry)
{
    registry.AddAsset<CurrencyManager>("CurrencyManager").Field("currencies", &CurrencyManager::currencies);
}

} // namespace KV
