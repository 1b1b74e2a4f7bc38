/*
 * Answers for a component through the object that owns it; ContextName alone accepts a component
 * without an object and gives an empty text.
 */
#include "platform/engine/objects/Component.h"

#include "platform/engine/objects/Object.h"

namespace engine {

Transform& Component::GetTransform() const
{
    return object_->GetTransform();
}

const std::string& Component::Name() const
{
    return object_->Name();
}

std::string Component::ContextName() const
{
    return object_ ? object_->Name() : std::string();
}

} // namespace engine
