#pragma once

#include "platform/engine/render/ShaderProperties.h"

namespace engine {

// Values a renderer draws with on top of its shared materials, so that one object can differ
// without changing the material every other object shares. Copied in and out of renderers.
class MaterialPropertyBlock final : public ShaderPropertyAccess<MaterialPropertyBlock> {
public:
    ShaderProperties& Properties() { return properties_; }
    const ShaderProperties& Properties() const { return properties_; }

    bool IsEmpty() const { return properties_.Empty(); }
    void Clear() { properties_.Clear(); }

private:
    ShaderProperties properties_;
};

} // namespace engine
