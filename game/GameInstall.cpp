#include "game/GameInstall.h"

#include "framework/FrameworkTypes.h"
#include "game/GameTypes.h"
#include "kit/crosspromo/CrossPromoTypes.h"
#include "platform/camera/CameraTypes.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/render/PresentationTypes.h"
#include "platform/rx/FrameStreams.h"
#include "platform/spline/SplineTypes.h"
#include "platform/tween/TweenRunner.h"

namespace Game {

void InstallGame(engine::Engine& engine) {
    engine::ComponentRegistry& registry = engine.GetRegistry();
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
