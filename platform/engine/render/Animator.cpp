/*
 * Keeps an animator's parameters, layer weights and requested states for other code to read; no
 * poses are computed here. While enabled, it is stepped in the animation phase, where Evaluate
 * turns pending triggers into consumed counts. The weight and state vectors must both match
 * layerCount_, so layer counts go through SetLayerCount.
 */
#include "platform/engine/render/Animator.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include <algorithm>

#include "platform/engine/loop/Console.h"
#include "platform/engine/loop/Engine.h"

namespace engine {

namespace {

// Reading a name that was never set gives the fallback and doesn't add an entry.
template<class Map, class V> V Lookup(const Map& map, std::string_view name, V fallback)
{
    auto found = map.find(name);
    return found == map.end() ? fallback : found->second;
}

// CurrentState returns a reference, so its answer for a bad layer needs a string that outlives the
// call.
const std::string NoState;

} // namespace

Animator::Animator() : layerWeights_ { 1.0f }, layerStates_(1)
{
}

// The layer count read from scene data takes effect here.
void Animator::Awake()
{
    SetLayerCount(layerCount_);
}

void Animator::SetLayerCount(int count)
{
    // At least one layer remains, so layer 0 is valid for any count. Existing layers keep their
    // values and added ones start at weight 0: growing a new animator to 3 gives 1, 0, 0.
    layerCount_ = std::max(count, 1);
    layerWeights_.resize(static_cast<size_t>(layerCount_), 0.0f);
    layerStates_.resize(static_cast<size_t>(layerCount_));
}

void Animator::OnEnable()
{
    Engine::Current().GetFrameLoop().AddStepper(
        FramePhase::Animation, FrameLoop::Stepper::Bind<&Animator::Evaluate>(this));
}

void Animator::OnDisable()
{
    // Binds the same method and object as OnEnable so that the loop can match the entry to remove.
    Engine::Current().GetFrameLoop().RemoveStepper(
        FramePhase::Animation, FrameLoop::Stepper::Bind<&Animator::Evaluate>(this));
}

void Animator::Evaluate()
{
    // Triggers set while the animator is disabled stay pending until it is stepped again. A name's
    // first consumption starts its count from zero.
    for (const auto& [name, set] : pendingTriggers_)
        ++consumedTriggers_[name];
    pendingTriggers_.clear();
}

float Animator::GetFloat(std::string_view name) const
{
    return Lookup(floats_, name, 0.0f);
}
int Animator::GetInteger(std::string_view name) const
{
    return Lookup(ints_, name, 0);
}
bool Animator::GetBool(std::string_view name) const
{
    return Lookup(bools_, name, false);
}
bool Animator::IsTriggerSet(std::string_view name) const
{
    return pendingTriggers_.contains(name);
}
int Animator::TriggerConsumedCount(std::string_view name) const
{
    return Lookup(consumedTriggers_, name, 0);
}

// Used by the calls that change a layer, which warn and do nothing when it is out of range; the
// getters return a default silently.
bool Animator::LayerInRange(int layer, std::string_view what) const
{
    if (layer >= 0 && layer < LayerCount()) return true;
    Console::Warning(std::string(what) + ": the animator has no layer " + std::to_string(layer), this);
    return false;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime)
{
    // -1 is accepted as layer 0; other negative values are refused below.
    if (layer == -1) layer = 0;
    if (!LayerInRange(layer, "Play")) return;
    // The state is stored by name as given, without checking that it exists. A later Play replaces
    // it, while plays_ keeps each accepted request in order.
    layerStates_[static_cast<size_t>(layer)] = std::string(state);
    plays_.push_back({ std::string(state), layer, normalizedTime });
}

const std::string& Animator::CurrentState(int layer) const
{
    return layer >= 0 && layer < LayerCount() ? layerStates_[static_cast<size_t>(layer)] : NoState;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    if (LayerInRange(layer, "SetLayerWeight")) layerWeights_[static_cast<size_t>(layer)] = weight;
}

float Animator::GetLayerWeight(int layer) const
{
    return layer >= 0 && layer < LayerCount() ? layerWeights_[static_cast<size_t>(layer)] : 0.0f;
}

void Animator::Describe(ComponentRegistry& registry)
{
    registry.AddComponent<Animator>("Animator")
        .Field("layerCount", &Animator::layerCount_)
        .Field("speed", &Animator::speed_);
}

} // namespace engine
