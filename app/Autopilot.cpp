#include "app/Autopilot.h"

#include "framework/loading/LevelLoader.h"
#include "game/construction/ConstructionManager.h"
#include "game/character/VehicleCharacter.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/input/PointerInput.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/loop/Trace.h"

namespace app {

namespace {

glm::vec2 ScreenCentre() { return {engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f}; }

} // namespace

Game::VehicleCharacter* Autopilot::RunningDriver() {
    if (!construction_) construction_ = engine::Ref<Game::ConstructionManager>(engine::Scenes().FindFirst<Game::ConstructionManager>());
    Game::FloorController* floor = construction_ ? construction_->CurrentFloor() : nullptr;
    Game::FloorStep* step = floor ? floor->CurrentStep() : nullptr;
    if (!step || step->CurrentState() != Game::FloorStep::State::Started) return nullptr;
    if (step != step_.Get()) {
        // The finger held over from the last step does not drive this one.
        step_ = engine::Ref<Game::FloorStep>(step);
        resting_ = false;
        if (holding_) Release();
        return nullptr;
    }
    return dynamic_cast<Game::VehicleCharacter*>(step->character.Get());
}

void Autopilot::Drive() {
    // A player touches the level only once the loading screen is gone.
    Game::VehicleCharacter* driver = KV::LevelLoader::HaveLoadOperation() ? nullptr : RunningDriver();
    Game::CharacterData* data = driver ? driver->Data() : nullptr;
    if (!data) {
        if (holding_) Release();
        return;
    }
    if (holding_ && data->LowStamina()) {
        resting_ = true;
        Release();
    } else if (!holding_ && (!resting_ || data->StaminaPercent() >= RestedShare)) {
        resting_ = false;
        Press();
    }
}

void Autopilot::Press() {
    engine::Trace::Emit("touch", {{"action", "press"}, {"by", "autopilot"}});
    engine::PointerInput::Press(ScreenCentre());
    holding_ = true;
}

void Autopilot::Release() {
    engine::Trace::Emit("touch", {{"action", "release"}, {"by", "autopilot"}});
    engine::PointerInput::Release(ScreenCentre());
    holding_ = false;
}

} // namespace app
