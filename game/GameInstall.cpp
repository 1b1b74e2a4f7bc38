/*
 * Prepares an engine for the game in one call. It makes sure the locked-pin layer exists, fills
 * the engine's registry library by library, with the framework's types ahead of the game's, and
 * then installs the tween and stream modules.
 */
#include "game/GameInstall.h"

#include "framework/FrameworkTypes.h"
#include "game/GameTypes.h"
#include "game/citymap/NeighborhoodLevel.h"
#include "kit/crosspromo/CrossPromoTypes.h"
#include "platform/camera/CameraTypes.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/render/PresentationTypes.h"
#include "platform/rx/FrameStreams.h"
#include "platform/spline/SplineTypes.h"
#include "platform/tween/TweenRunner.h"

namespace Game {

namespace {

// Used only when the layer name is still undefined; a layer that already has the name keeps its
// own index.
constexpr int MenuBlockedLevelLayer = 9;

} // namespace

void InstallGame(engine::Engine& engine)
{
    engine::ComponentRegistry& registry = engine.GetRegistry();
    // Locked level pins of the city map are drawn on their own layer.
    if (engine.GetLayers().NameToLayer(NeighborhoodLevel::LockedLayerName) < 0)
        engine.GetLayers().Define(MenuBlockedLevelLayer, NeighborhoodLevel::LockedLayerName);
    engine::RegisterPresentationTypes(registry);
    spline::RegisterTypes(registry);
    camera::RegisterTypes(registry);
    KV::RegisterFrameworkTypes(registry);
    RegisterGameTypes(registry);
    Tavelund::CrossPromo::RegisterCrossPromoComponents(registry);
    tween::Install(engine);
    rx::Install(engine);
}

} // namespace Game
