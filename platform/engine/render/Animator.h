#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/objects/Behaviour.h"

namespace engine {

class ComponentRegistry;

// What Play was asked, for tests.
struct AnimatorPlay {
    std::string state;
    int layer;
    float normalizedTime;
};

// Animation parameters and states without clips: floats, ints, bools and triggers as code sets
// them, the state each layer plays, layer weights and speed. While enabled it evaluates once a
// frame, after the updates and routines: a trigger set since the last evaluation is consumed
// there, once, however often it was set.
class Animator final : public Behaviour {
public:
    static void Describe(ComponentRegistry& registry);

    // Play without a start time of its own.
    static constexpr float FromCurrentTime = -1.0f;

    void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value) { ints_[std::string(name)] = value; }
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name) { pendingTriggers_[std::string(name)] = true; }
    void ResetTrigger(std::string_view name) { pendingTriggers_.erase(std::string(name)); }
    // Set and not yet consumed.
    bool IsTriggerSet(std::string_view name) const;
    // How many evaluations consumed the trigger.
    int TriggerConsumedCount(std::string_view name) const;

    // A layer out of range is refused with a warning; -1 means layer 0.
    void Play(std::string_view state, int layer = -1, float normalizedTime = FromCurrentTime);
    // Empty before any Play on the layer.
    const std::string& CurrentState(int layer) const;
    const std::vector<AnimatorPlay>& Plays() const { return plays_; }

    Animator();

    int LayerCount() const { return static_cast<int>(layerWeights_.size()); }
    // At least one; new layers weigh 0.
    void SetLayerCount(int count);
    // A layer out of range is refused with a warning; layer 0 weighs 1 unless told otherwise.
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Evaluate();
    bool LayerInRange(int layer, std::string_view what) const;

    int layerCount_ = 1;
    float speed_ = 1.0f;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, bool, std::less<>> pendingTriggers_;
    std::map<std::string, int, std::less<>> consumedTriggers_;
    std::vector<float> layerWeights_;
    std::vector<std::string> layerStates_;
    std::vector<AnimatorPlay> plays_;
};

} // namespace engine
