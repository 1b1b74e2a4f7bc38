/*
 * Turns plain calls into events on the bus. Where an event carries data, most calls build the
 * record on their own stack; the drag and hold calls pass on the caller's. Raising is synchronous,
 * so the callbacks have finished when a call returns, and they must not keep the record's pointer.
 */
#include "framework/events/EventRunner.h"

#include "framework/boot/MainManager.h"
#include "platform/engine/loop/Console.h"
#include "platform/engine/loop/Prefs.h"

namespace KV::Managers::Events {
namespace {

EventManager& Bus()
{
    return MainManager::Instance().EventManager();
}

void Raise(EventTypes type, EventArgs* args = nullptr)
{
    Bus().InvokeEvent(type, args);
}

} // namespace

void EventRunner::LevelStart()
{
    IntArgs args(engine::Prefs().GetInt("Level", 0));
    Raise(EventTypes::LevelStart, &args);
}

void EventRunner::LevelFail()
{
    Raise(EventTypes::LevelFail);
}
void EventRunner::LevelSuccess()
{
    Raise(EventTypes::LevelSuccess);
}
void EventRunner::LevelRestart()
{
    Raise(EventTypes::LevelRestart);
}
void EventRunner::LevelFinish()
{
    Raise(EventTypes::LevelFinish);
}

void EventRunner::ChangeVibMode(bool vibModeOn)
{
    BoolArgs args(vibModeOn);
    Raise(EventTypes::VibrationChange, &args);
}

void EventRunner::EarnCurrency(int currencyId, float amount, bool addIncrementally)
{
    CurrencyArgs args(currencyId, amount, addIncrementally);
    Raise(EventTypes::CurrencyEarned, &args);
}

bool EventRunner::SpendCurrency(int currencyId, float amount, bool incremental)
{
    MainManager& hub = MainManager::Instance();
    // Without a store there is no balance to check, so the spend is refused and no event goes out.
    if (!hub.HasCurrencyManager()) {
        engine::Console::Error("EventRunner.SpendCurrency: no currency store is wired; nothing is spent");
        return false;
    }
    // An exact balance is enough: 10 covers 10 but not 10.5, which returns false without an event.
    if (hub.CurrencyManager().Balance(currencyId) < amount) return false;
    CurrencyArgs args(currencyId, amount, incremental);
    Raise(EventTypes::CurrencySpent, &args);
    // The CurrencySpent callbacks have already run when the caller sees true.
    return true;
}

void EventRunner::LoadSceneStart(bool levelFinish)
{
    BoolArgs args(levelFinish);
    Raise(EventTypes::LoadSceneStart, &args);
}

void EventRunner::LoadSceneFinish()
{
    Raise(EventTypes::LoadSceneFinish);
}
void EventRunner::Stationary(Vector3Args* args)
{
    // Goes straight to the drag channel: no trace line is written, and callbacks added through
    // Register for OnStationary are not called.
    Bus().RunOnStationary(args);
}
void EventRunner::HoldStart(Vector3Args* args)
{
    Raise(EventTypes::OnHoldStart, args);
}
void EventRunner::HoldFinish(Vector3Args* args)
{
    Raise(EventTypes::OnHoldFinish, args);
}

} // namespace KV::Managers::Events
