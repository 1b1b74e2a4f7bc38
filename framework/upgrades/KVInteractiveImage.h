#pragma once

#include <string>

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/Ref.h"
#include "platform/engine/ui/Image.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// An image that shows one sprite while its button can be used and another while it cannot.
class KVInteractiveImage : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize();
    void SetInteractive(bool interactive);

    std::string activeSprite;
    std::string inactiveSprite;

private:
    engine::Ref<engine::Image> image;
};

} // namespace KV
