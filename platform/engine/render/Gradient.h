#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

class ComponentRegistry;

struct GradientColorKey {
    static void Describe(ComponentRegistry& registry);

    glm::vec3 color { 1.0f };
    float time = 0.0f;
};

struct GradientAlphaKey {
    static void Describe(ComponentRegistry& registry);

    float alpha = 1.0f;
    float time = 0.0f;
};

enum class GradientMode { Blend = 0, Fixed = 1 };

// A colour over [0, 1]: colour and alpha keys interpolated apart. Fixed mode holds each key's
// value up to its time. Without keys a gradient is opaque white.
class Gradient {
public:
    static void Describe(ComponentRegistry& registry);

    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
        GradientMode mode = GradientMode::Blend);

    glm::vec4 Evaluate(float time) const;

    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }
    GradientMode Mode() const { return mode_; }

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

} // namespace engine
