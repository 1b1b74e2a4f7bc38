#pragma once

namespace engine {
class ComponentRegistry;
}

namespace KV {

// The framework's component, asset and record types, for scene data. After the engine's own.
void RegisterFrameworkTypes(engine::ComponentRegistry& registry);

} // namespace KV
