#pragma once

namespace engine {
class ComponentRegistry;
}

namespace camera {

// "VirtualCamera", "FramingTransposer", "CameraNoise", "CameraBrain". Call after the engine's
// presentation types.
void RegisterTypes(engine::ComponentRegistry& registry);

} // namespace camera
