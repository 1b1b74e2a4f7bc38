/*
 * Answers for a component by asking its owning object. GetTransform and Name require an owner,
 * while ContextName returns an empty string without one.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Object.h"

namespace engine {

Transform& Component::GetTransform() const { return object_->GetTransform(); }

const std::string& Component::Name() const { return object_->Name(); }

std::string Component::ContextName() const { return object_ ? object_->Name() : std::string(); }

} // namespace engine
