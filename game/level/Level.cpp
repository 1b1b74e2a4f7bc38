#include "game/level/Level.h"

#include "framework/boot/GameManager.h"
#include "framework/boot/MainManager.h"

namespace Game {

void Level::Initialize()
{
    KV::MainManager::Instance().GameManager().SetGameController(this);
}

Level* Level::Running()
{
    KV::MainManager* hub = KV::MainManager::Existing();
    if (!hub || !hub->HasGameManager()) return nullptr;
    return dynamic_cast<Level*>(hub->GameManager().GameController());
}

} // namespace Game
