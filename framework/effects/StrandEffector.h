#pragma once

#include "platform/engine/objects/Behaviour.h"

namespace KV::Utility {

// Publishes its position as the global shader vector "EffectorPosition" every frame.
class StrandEffector : public engine::Behaviour {
protected:
    void Update() override;
};

} // namespace KV::Utility
