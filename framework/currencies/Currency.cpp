/*
 * Keeps a balance in memory and writes it to the preferences on each Earn and Spend. Initialize
 * has to come first, because it sets the id that the key is built from; id 2 gives "Currency2".
 */
#include "framework/currencies/Currency.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <string>

#include "framework/boot/MainManager.h"
#include "platform/engine/loop/Prefs.h"

namespace KV {

namespace {

std::string Key(int32_t currencyId)
{
    return "Currency" + std::to_string(currencyId);
}

} // namespace

void Currency::Initialize(int cId)
{
    currencyId = cId;
    if (resetOnLevelChange) {
        // The callback is bound to this record's address, so the record must not move while it is
        // registered. Until the first LevelLoaded, currencyAmount keeps the value from its data.
        MainManager::Instance().EventManager().Register(
            EventTypes::LevelLoaded, Managers::Events::BusCallback::Bind<&Currency::Reset>(this), false);
        return;
    }
    currencyAmount = engine::Prefs().GetFloat(Key(cId), 0.0f);
}

void Currency::Earn(float earningsAmount)
{
    currencyAmount += earningsAmount;
    SetPlayerPref();
}

void Currency::Spend(float spentAmount)
{
    currencyAmount -= spentAmount;
    SetPlayerPref();
}

void Currency::SetPlayerPref() const
{
    engine::Prefs().SetFloat(Key(currencyId), currencyAmount);
}

void Currency::Reset(Managers::Events::EventArgs*)
{
    currencyAmount = 0.0f;
}

void Currency::Describe(engine::ComponentRegistry& registry)
{
    registry.AddRecord<Currency>("Currency")
        .Field("currencyImage", &Currency::currencyImage)
        .Field("currencySign", &Currency::currencySign)
        .Field("currencyAmount", &Currency::currencyAmount)
        .Field("resetOnLevelChange", &Currency::resetOnLevelChange);
}

} // namespace KV
