#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Game {

// The gameplay's component, asset and record types, for scene data. After the framework's.
void RegisterGameTypes(engine::ComponentRegistry& registry);

} // namespace Game
