#pragma once

#include <string>
#include <vector>

#include "platform/engine/render/ShaderProperties.h"
#include "platform/engine/scenes/DataAsset.h"

namespace engine {

class ComponentRegistry;

// Initial values of a material as its asset file lists them.
struct MaterialFloat {
    static void Describe(ComponentRegistry& registry);

    std::string name;
    float value = 0.0f;
};
struct MaterialVector {
    static void Describe(ComponentRegistry& registry);

    std::string name;
    glm::vec4 value { 0.0f };
};
struct MaterialTexture {
    static void Describe(ComponentRegistry& registry);

    std::string name;
    Ref<Texture> texture;
};

// A shared set of shader values. An asset: every renderer that names it sees each change.
// In data: {"type": "Material", "shader": "Lit", "floats": [{"name": "_Alpha", "value": 1}],
// "colors": [{"name": "_BaseColor", "value": [1, 1, 1, 1]}], "vectors": [...],
// "textures": [{"name": "_BaseMap", "texture": "asset:Bricks"}]}.
class Material final : public DataAsset, public ShaderPropertyAccess<Material> {
public:
    static void Describe(ComponentRegistry& registry);

    Material() = default;
    explicit Material(std::string shader) : shader_(std::move(shader)) { }

    const std::string& ShaderName() const { return shader_; }

    ShaderProperties& Properties() { return properties_; }
    const ShaderProperties& Properties() const { return properties_; }

    void OnLoaded() override;

private:
    std::string shader_;
    std::vector<MaterialFloat> floats_;
    std::vector<MaterialVector> colors_;
    std::vector<MaterialVector> vectors_;
    std::vector<MaterialTexture> textures_;
    ShaderProperties properties_;
};

} // namespace engine
