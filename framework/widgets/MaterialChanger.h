#pragma once

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/Material.h"

namespace engine {
class ComponentRegistry;
}

namespace KV::Utility {

class MaterialChanger : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // Every renderer below, its own included, takes `material`.
    void ChangeMaterials();

    engine::Ref<engine::Material> material;
};

} // namespace KV::Utility
