#pragma once

#include <string_view>
#include <unordered_map>

#include <glm/glm.hpp>

#include "platform/engine/objects/Ref.h"
#include "platform/engine/render/Texture.h"

namespace engine {

// Shader property names become small numbers once, so code can look them up per type.
int PropertyToID(std::string_view name);

// Named float, colour, vector and texture values: what materials, property blocks and the
// global shader state hold. Names and identifiers address the same entries.
class ShaderProperties {
public:
    void SetFloat(int id, float value) { floats_[id] = value; }
    void SetColor(int id, glm::vec4 value) { colors_[id] = value; }
    void SetVector(int id, glm::vec4 value) { vectors_[id] = value; }
    void SetTexture(int id, Texture* value) { textures_[id] = Ref<Texture>(value); }

    // 0, transparent black, zero or no texture when the property was never set.
    float GetFloat(int id) const { return Find(floats_, id, 0.0f); }
    glm::vec4 GetColor(int id) const { return Find(colors_, id, glm::vec4(0.0f)); }
    glm::vec4 GetVector(int id) const { return Find(vectors_, id, glm::vec4(0.0f)); }
    Texture* GetTexture(int id) const { return Find(textures_, id, Ref<Texture>()).Get(); }

    bool HasFloat(int id) const { return floats_.contains(id); }
    bool HasColor(int id) const { return colors_.contains(id); }
    bool HasVector(int id) const { return vectors_.contains(id); }
    bool HasTexture(int id) const { return textures_.contains(id); }
    bool Empty() const { return floats_.empty() && colors_.empty() && vectors_.empty() && textures_.empty(); }
    void Clear();

private:
    template<class Map, class V> static V Find(const Map& map, int id, V fallback)
    {
        auto found = map.find(id);
        return found == map.end() ? fallback : found->second;
    }

    std::unordered_map<int, float> floats_;
    std::unordered_map<int, glm::vec4> colors_;
    std::unordered_map<int, glm::vec4> vectors_;
    std::unordered_map<int, Ref<Texture>> textures_;
};

// The setters and getters by identifier or by name, for every holder of shader properties.
template<class Holder> class ShaderPropertyAccess {
public:
    void SetFloat(std::string_view name, float value) { Sheet().SetFloat(PropertyToID(name), value); }
    void SetFloat(int id, float value) { Sheet().SetFloat(id, value); }
    void SetColor(std::string_view name, glm::vec4 value) { Sheet().SetColor(PropertyToID(name), value); }
    void SetColor(int id, glm::vec4 value) { Sheet().SetColor(id, value); }
    void SetVector(std::string_view name, glm::vec4 value) { Sheet().SetVector(PropertyToID(name), value); }
    void SetVector(int id, glm::vec4 value) { Sheet().SetVector(id, value); }
    void SetTexture(std::string_view name, Texture* value) { Sheet().SetTexture(PropertyToID(name), value); }
    void SetTexture(int id, Texture* value) { Sheet().SetTexture(id, value); }

    float GetFloat(std::string_view name) const { return Sheet().GetFloat(PropertyToID(name)); }
    float GetFloat(int id) const { return Sheet().GetFloat(id); }
    glm::vec4 GetColor(std::string_view name) const { return Sheet().GetColor(PropertyToID(name)); }
    glm::vec4 GetColor(int id) const { return Sheet().GetColor(id); }
    glm::vec4 GetVector(std::string_view name) const { return Sheet().GetVector(PropertyToID(name)); }
    glm::vec4 GetVector(int id) const { return Sheet().GetVector(id); }
    Texture* GetTexture(std::string_view name) const { return Sheet().GetTexture(PropertyToID(name)); }
    Texture* GetTexture(int id) const { return Sheet().GetTexture(id); }

private:
    ShaderProperties& Sheet() { return static_cast<Holder&>(*this).Properties(); }
    const ShaderProperties& Sheet() const { return static_cast<const Holder&>(*this).Properties(); }
};

} // namespace engine
