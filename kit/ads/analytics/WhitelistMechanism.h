#pragma once

#include "platform/engine/objects/Behaviour.h"

// Tells whether one of the social apps is installed on the device.
class WhitelistMechanism : public engine::Behaviour {
public:
    static WhitelistMechanism* instance;

    void Initialize();
    bool IsFbInstalled() const;

protected:
    void OnDestroy() override;
};
