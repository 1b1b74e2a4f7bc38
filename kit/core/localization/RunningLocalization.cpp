/*
 * Returns the localisation service only when an engine is current and Core already exists, so
 * asking early yields null.
 */
#include "kit/core/localization/RunningLocalization.h"

#include "kit/core/container/Core.h"

#include "platform/engine/loop/Engine.h"

namespace Tavelund::Localization {

std::shared_ptr<ILocalizationService> RunningLocalizationService()
{
    if (!engine::Engine::TryCurrent() || !Core::IsCreated()) return nullptr;
    return Core::Localization();
}

} // namespace Tavelund::Localization
