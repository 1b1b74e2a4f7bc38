#pragma once

#include "platform/engine/objects/Behaviour.h"

namespace KV::Utility {

// Scenes may carry it; it has no behaviour.
class ObjectSpawner : public engine::Behaviour { };

} // namespace KV::Utility
