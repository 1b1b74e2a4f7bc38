#pragma once

#include "kit/crosspromo/service/IAdFilter.h"

namespace Tavelund::CrossPromo {

// Hides ads of apps the player already has: the Android package manager is asked on every
// call whether the promoted package has a launch intent. Any failure lets the ad through.
class LocalAdFilter : public IAdFilter {
public:
    static constexpr const char* ActivityClassName = "com.larkhaven.engine.HostActivity";

    void Initialize() override { }
    void Deinitialize() override { }
    bool CanShowAd(const AdFilterArgs& args) override;
};

} // namespace Tavelund::CrossPromo
