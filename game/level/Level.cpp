/*
 * Hands the level to the game manager and finds it again from there, so Running gives nullptr
 * until Initialize has run.
 */
#include "game/level/Level.h"

#include "framework/boot/GameManager.h"
#include "framework/boot/MainManager.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

void Level::Initialize()
{
    KV::MainManager::Instance().GameManager().SetGameController(this);
}

Level* Level::Running()
{
    KV::MainManager* hub = KV::MainManager::Existing();
    if (!hub || !hub->HasGameManager()) return nullptr;
    // The cast gives nullptr when the controller is not a Level.
    return dynamic_cast<Level*>(hub->GameManager().GameController());
}

void Level::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<Level>("Level").Field("cameraController", &Level::cameraController);
}

} // namespace Game
