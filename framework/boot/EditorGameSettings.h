#pragma once

#include <cstdint>

#include "platform/engine/scenes/DataAsset.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

enum class ControllerType : int32_t { None = 0, Tap = 1, HoldDown = 2, Swipe = 3, Swerve = 4, HorizontalSwerve = 5 };

class EditorGameSettings : public engine::DataAsset {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // None starts a level as soon as its scene has loaded, anything else at the first touch.
    ControllerType controllerType = ControllerType::None;
    bool startFromGameScene = false;
    bool ActivateDebugger = false;
    float failPanelAppearTime = 0;
    float successPanelAppearTime = 0;
};

} // namespace KV
