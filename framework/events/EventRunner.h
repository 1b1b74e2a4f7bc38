#pragma once

#include "framework/events/EventArgs.h"

namespace KV::Managers::Events {

// Raises the common bus events with fresh records, on MainManager's bus.
class EventRunner {
public:
    // Carries the saved "Level" (0 when missing).
    static void LevelStart();
    static void LevelFail();
    static void LevelSuccess();
    static void LevelRestart();
    static void LevelFinish();
    static void ChangeVibMode(bool vibModeOn);
    // The currency store credits on CurrencyEarned; this only announces.
    static void EarnCurrency(int currencyId, float amount, bool addIncrementally);
    // Announces CurrencySpent only when the balance covers `amount`; the store debits on it.
    static bool SpendCurrency(int currencyId, float amount, bool incremental);
    static void LoadSceneStart(bool levelFinish);
    static void LoadSceneFinish();
    static void Stationary(Vector3Args* args);
    static void HoldStart(Vector3Args* args);
    static void HoldFinish(Vector3Args* args);
};

} // namespace KV::Managers::Events
