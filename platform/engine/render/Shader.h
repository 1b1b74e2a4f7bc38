#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "platform/engine/render/ShaderProperties.h"

namespace engine {

// Values every shader sees unless a material or block sets its own; kept per engine.
class Shader {
public:
    static int PropertyToID(std::string_view name) { return engine::PropertyToID(name); }

    static void SetGlobalFloat(std::string_view name, float value);
    static void SetGlobalVector(std::string_view name, glm::vec4 value);
    static void SetGlobalColor(std::string_view name, glm::vec4 value);
    static float GetGlobalFloat(std::string_view name);
    static glm::vec4 GetGlobalVector(std::string_view name);
    static glm::vec4 GetGlobalColor(std::string_view name);
};

} // namespace engine
