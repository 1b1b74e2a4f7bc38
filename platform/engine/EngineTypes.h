#pragma once

namespace engine {

class ComponentRegistry;

// The engine's own types: "Object" (SetActive), "Behaviour" (SetEnabled), "Transform".
void RegisterEngineTypes(ComponentRegistry& registry);

} // namespace engine
