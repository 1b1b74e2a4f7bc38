#pragma once

namespace engine {
class Engine;
}

namespace Game {

// Readies an engine for the game's content: every library's scene types in their fixed order
// after the engine's own, and the per-frame modules (tweens, streams) the scenes rely on.
void InstallGame(engine::Engine& engine);

} // namespace Game
