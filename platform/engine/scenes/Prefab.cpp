/*
 * Takes both arguments over by move; the tree becomes const, so no copy can alter it.
 */
#include "platform/engine/scenes/Prefab.h"

#include <nlohmann/json.hpp>

namespace engine {

Prefab::Prefab(std::string name, nlohmann::json description)
    : name_(std::move(name)), description_(std::make_shared<const nlohmann::json>(std::move(description)))
{
}

} // namespace engine
