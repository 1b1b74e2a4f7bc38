#pragma once

#include "framework/EventArgs.h"
#include "platform/engine/Behaviour.h"

namespace KV {

// The in-level interface of the game-control scene. Its panels arrive with the panels.
class UIManager : public engine::Behaviour {
public:
    void Initialize();
    void LevelSuccess(Managers::Events::EventArgs* args);

    bool IsInitialized() const { return _isInitialized; }
    bool YouWin() const { return _youWin; }

private:
    bool _isInitialized = false;
    bool _youWin = false;
};

} // namespace KV
