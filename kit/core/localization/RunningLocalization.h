#pragma once

#include "kit/core/container/ILocalizationService.h"

#include <memory>

namespace Tavelund::Localization {

// The localisation service while the game runs and the kit has one; null otherwise. Never makes
// the kit's facade.
std::shared_ptr<ILocalizationService> RunningLocalizationService();

} // namespace Tavelund::Localization
