/*
 * Keeps one set of global shader values per engine and resolves the property name to its id on
 * every read and write, so callers need not hold ids.
 */
#include "platform/engine/render/Shader.h"

#include "platform/engine/loop/PerEngine.h"

namespace engine {

namespace {

struct GlobalValues {
    ShaderProperties values;
};

ShaderProperties& Globals()
{
    return PerEngine<GlobalValues>::Get().values;
}

} // namespace

void Shader::SetGlobalFloat(std::string_view name, float value)
{
    Globals().SetFloat(PropertyToID(name), value);
}
void Shader::SetGlobalVector(std::string_view name, glm::vec4 value)
{
    Globals().SetVector(PropertyToID(name), value);
}
// Colours are stored apart from vectors in ShaderProperties, hence the separate pair of accessors.
void Shader::SetGlobalColor(std::string_view name, glm::vec4 value)
{
    Globals().SetColor(PropertyToID(name), value);
}
float Shader::GetGlobalFloat(std::string_view name)
{
    return Globals().GetFloat(PropertyToID(name));
}
glm::vec4 Shader::GetGlobalVector(std::string_view name)
{
    return Globals().GetVector(PropertyToID(name));
}
glm::vec4 Shader::GetGlobalColor(std::string_view name)
{
    return Globals().GetColor(PropertyToID(name));
}

} // namespace engine
