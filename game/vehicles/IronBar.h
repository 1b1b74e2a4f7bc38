#pragma once

#include "platform/engine/objects/Component.h"

namespace engine {
class ComponentRegistry;
}

// Marks the iron bar objects.
class IronBar : public engine::Component {
public:
    static void Describe(engine::ComponentRegistry& registry);
};
