/*
 * Subscribes once to LevelSuccess on the event bus and latches a win flag when the event arrives;
 * nothing here clears that flag.
 */
#include "framework/UIManager.h"

#include "framework/MainManager.h"

namespace KV {

void UIManager::Initialize() {
    if (_isInitialized) return;
    MainManager::Instance().EventManager().Register(
        EventTypes::LevelSuccess, Managers::Events::BusCallback::Bind<&UIManager::LevelSuccess>(this), true);
    _isInitialized = true;
}

void UIManager::LevelSuccess(Managers::Events::EventArgs*) {
    engine::Console::Info("Success", this);
    _youWin = true;
}

} // namespace KV
