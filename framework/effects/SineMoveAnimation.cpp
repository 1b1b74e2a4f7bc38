/*
 * Sets a local position from game time every frame, easing a value that runs up and down between 0
 * and 1.
 */
#include "framework/effects/SineMoveAnimation.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <algorithm>
#include <cmath>

#include "platform/engine/loop/Time.h"
#include "platform/engine/objects/Object.h"
#include "platform/rx/Observable.h"

namespace KV::Utility {
namespace {

// Rises from 0 to 1 over one unit and falls back over the next.
float PingPong(double value)
{
    // fmod keeps the sign of its input, so a negative phase is lifted into 0 to 2. 1.5 gives 0.5,
    // and -0.5 becomes 1.5 and also gives 0.5.
    double phase = std::fmod(value, 2.0);
    if (phase < 0.0) phase += 2.0;
    return static_cast<float>(phase <= 1.0 ? phase : 2.0 - phase);
}

} // namespace

void SineMoveAnimation::Start()
{
    updater = rx::EveryUpdate().Subscribe([this] {
        // One way takes 1 / speed seconds: 2 at speed 0.5.
        float d = std::clamp(ease.Evaluate(PingPong(engine::Time().GameTime() * speed)), 0.0f, 1.0f);
        GetTransform().SetLocalPosition(startPos + (endPos - startPos) * d);
    });
    updater.EndOnDisable(*this);
}

void SineMoveAnimation::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<SineMoveAnimation>("SineMoveAnimation")
        .Field("speed", &SineMoveAnimation::speed)
        .Field("startPos", &SineMoveAnimation::startPos)
        .Field("endPos", &SineMoveAnimation::endPos)
        .Field("ease", &SineMoveAnimation::ease);
}

} // namespace KV::Utility
