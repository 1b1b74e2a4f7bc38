/*
 * Registers the waterfall source under its string name and marks it as an interface for
 * reflection.
 */
#include "kit/crosspromo/service/IWaterfallsSource.h"

#include "kit/core/reflection/TypeRegistry.h"

namespace Tavelund::CrossPromo {

void IWaterfallsSource::Describe(Utility::TypeRegistry& registry)
{
    registry.Register<IWaterfallsSource>("Tavelund.CrossPromo.IWaterfallsSource", "Tavelund.CrossPromo").Interface();
}

} // namespace Tavelund::CrossPromo
