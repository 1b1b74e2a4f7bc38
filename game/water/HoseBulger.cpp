/*
 * Sends a cosine wave along the particles of a rope, setting their radius and colour at the rope's
 * begin-step event. Starting and stopping the pump only tween power between 0 and 1, and the step
 * handler scales the wave by it, so bulges grow and fade instead of popping. The handler is
 * connected in OnEnable and cut in OnDisable.
 */
#include "game/water/HoseBulger.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/tween/Linked.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

float ValueOf(const engine::Ref<KV::FloatVariable>& variable)
{
    // A variable that is not set counts as 0; without a frequency, for example, the whole rope
    // swells in unison.
    return variable ? variable->value : 0.0f;
}

} // namespace

void HoseBulger::Awake()
{
    if (!rope) rope = engine::Ref<engine::RopeParticles>(GetComponent<engine::RopeParticles>());
}

void HoseBulger::OnEnable()
{
    if (engine::RopeParticles* actor = rope.Get())
        beginStep_ = actor->BeginStep().Connect(
            base::Event<engine::RopeParticles&, float>::Handler::Bind<&HoseBulger::Rope_OnBeginStep>(this));
}

void HoseBulger::OnDisable()
{
    beginStep_.Disconnect();
}

void HoseBulger::StartPump()
{
    if (isStarted) return;
    SetPower(1.0f, PumpRamp);
    isStarted = true;
}

void HoseBulger::StopPump()
{
    if (!isStarted) return;
    SetPower(0.0f, PumpRamp);
    isStarted = false;
}

void HoseBulger::SetPower(float value, float duration)
{
    // Two live tweens would both write power, so the old one goes first. The new one reads the
    // current power as its start: a stop at 0.6 fades from 0.6.
    powerTween.Kill();
    powerTween = tween::To<float>([this] { return power; }, [this](float next) { power = next; }, value, duration);
    // The tween's lambdas capture this, so its life is tied to the component.
    tween::LinkTo(powerTween, *this);
}

void HoseBulger::Rope_OnBeginStep(engine::RopeParticles& actor, float stepTime)
{
    // Read once a step: a remote change lands at the next one.
    const float frequency = ValueOf(bulgeFrequency);
    const float thin = ValueOf(baseThickness);
    const float thick = ValueOf(bulgeThickness);
    // Summing speed times step keeps the phase continuous when the speed changes.
    time += ValueOf(pumpSpeed) * stepTime;
    float along = 0.0f;
    for (int i = 0; i < actor.ParticleCount(); ++i) {
        engine::RopeParticles::Particle& particle = actor.ParticleAt(i);
        if (i > 0) along += glm::distance(particle.position, actor.ParticleAt(i - 1).position);
        // A crest lies where along * frequency equals time: with frequency 2 and time 4 it is at
        // 2, and it moves on as time grows. The clamp cuts the negative half of the cosine,
        // leaving stretches of base thickness between bulges.
        float swell = std::clamp(power * std::cos(along * frequency - time), 0.0f, 1.0f);
        // From 0.1 to 0.3, a swell of 0.5 gives 0.2.
        float thickness = thin + swell * (thick - thin);
        particle.principalRadii = { thickness, thickness, thickness, 0.0f };
        particle.color = glm::vec4(1.0f) + swell * (bulgeColor - glm::vec4(1.0f));
    }
}

void HoseBulger::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<HoseBulger>("HoseBulger")
        .Field("pumpSpeed", &HoseBulger::pumpSpeed)
        .Field("bulgeFrequency", &HoseBulger::bulgeFrequency)
        .Field("baseThickness", &HoseBulger::baseThickness)
        .Field("bulgeThickness", &HoseBulger::bulgeThickness)
        .Field("bulgeColor", &HoseBulger::bulgeColor)
        .Field("rope", &HoseBulger::rope);
}

} // namespace Game
