#pragma once

namespace engine {

class ComponentRegistry;

// The physics, rendering, UI, audio, video and rope types scenes and assets may name. Call
// after the engine's own types.
void RegisterPresentationTypes(ComponentRegistry& registry);

} // namespace engine
