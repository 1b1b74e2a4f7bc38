#include "game/level/Level.h"

namespace Game {

namespace {

engine::Ref<Level> current;

} // namespace

void Level::Initialize() { current = engine::Ref<Level>(this); }

Level* Level::Current() { return current.Get(); }

} // namespace Game
