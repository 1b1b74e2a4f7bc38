#pragma once

#include "platform/engine/objects/Behaviour.h"

#include <string>
#include <string_view>

// The device's country from the SDK's Java utility class.
class DeviceRegionMechanism : public engine::Behaviour {
public:
    std::string GetDeviceLocalization() const;
    // The alpha-2 code of a table's alpha-3 code (any case); empty for a code not in the table.
    static std::string ConvertISO3ToISO2(std::string_view iso3);
};
