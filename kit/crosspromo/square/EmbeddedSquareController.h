#pragma once

#include "kit/crosspromo/service/AdUnitControllerBase.h"

namespace Tavelund::CrossPromo {

// Hands out embedded squares; it keeps no map of them.
class EmbeddedSquareController : public AdUnitControllerBase {
public:
    AdUnit SupportedAdUnit() const override { return AdUnit::EmbeddedSquare; }
    std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;
};

} // namespace Tavelund::CrossPromo
