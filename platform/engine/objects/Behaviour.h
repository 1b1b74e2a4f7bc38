#pragma once

#include <array>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/engine/loop/Routine.h"
#include "platform/engine/objects/Component.h"

namespace engine {

class Collider;
class ComponentRegistry;

// A component with a life cycle. The engine calls, each inside an error boundary:
//   Awake       the first time the object is active;
//   OnEnable    each time the behaviour becomes enabled on an active object;
//   Start       once, before the first update after that;
//   FixedUpdate, Update, LateUpdate   every fixed step / frame while enabled;
//   OnDisable, OnDestroy, OnTransformParentChanged, OnApplicationPause/Focus/Quit,
//   OnTriggerEnter/Exit (delivered by a physics module in the fixed steps).
// Override the hooks you need; the frame loop only visits behaviours that override a per-frame
// hook.
class Behaviour : public Component {
public:
    static void Describe(ComponentRegistry& registry);

    ~Behaviour() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object is active in a loaded scene.
    bool IsActiveAndEnabled() const { return enabledActive_; }
    // How many times it has been disabled: lets a subscription see a disable it was not
    // checked across, even when the behaviour was enabled again since.
    uint32_t DisableCount() const { return disableCount_; }

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    Behaviour* AsBehaviour() override { return this; }

    enum class Hook : uint8_t { FixedUpdate, Update, LateUpdate };
    static constexpr size_t HookCount = 3;

    // Which per-frame hooks T (or a base between it and Behaviour) overrides, one bit per Hook.
    template<class T> static constexpr uint8_t HooksOf()
    {
        return (Declares<T, HookTag<Hook::FixedUpdate>>() ? 1u << 0 : 0u) |
            (Declares<T, HookTag<Hook::Update>>() ? 1u << 1 : 0u) |
            (Declares<T, HookTag<Hook::LateUpdate>>() ? 1u << 2 : 0u);
    }
    template<class T> static void PrepareHooks(T& component)
    {
        if constexpr (std::is_base_of_v<Behaviour, T>) component.hooks_ = HooksOf<T>();
    }

    // Called by a physics module during the fixed steps; skipped when not active and enabled.
    void DeliverTriggerEnter(Collider& other);
    void DeliverTriggerExit(Collider& other);

protected:
    virtual void Awake() { }
    virtual void OnEnable() { }
    virtual void Start() { }
    virtual void FixedUpdate() { }
    virtual void Update() { }
    virtual void LateUpdate() { }
    virtual void OnDisable() { }
    virtual void OnDestroy() { }
    virtual void OnTransformParentChanged() { }
    virtual void OnApplicationPause(bool /*paused*/) { }
    virtual void OnApplicationFocus(bool /*focused*/) { }
    virtual void OnApplicationQuit() { }
    virtual void OnTriggerEnter(Collider& /*other*/) { }
    virtual void OnTriggerExit(Collider& /*other*/) { }

private:
    friend class Lifecycle;
    friend class FrameLoop;
    friend class BehaviourList;
    friend class RoutineScheduler;
    friend class Engine;

    template<Hook H> struct HookTag {
    };

    // An override shows as a member pointer of another class than Behaviour, or as a member
    // the engine may not name (redeclared private or protected); either way it is visited.
    template<class T, class Tag> static constexpr bool Declares()
    {
        if constexpr (std::is_same_v<Tag, HookTag<Hook::FixedUpdate>>) {
            if constexpr (requires { &T::FixedUpdate; })
                return !std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
            else
                return true;
        } else if constexpr (std::is_same_v<Tag, HookTag<Hook::Update>>) {
            if constexpr (requires { &T::Update; })
                return !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
            else
                return true;
        } else {
            if constexpr (requires { &T::LateUpdate; })
                return !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
            else
                return true;
        }
    }

    bool enabled_ = true;
    bool awake_ = false;
    bool enabledActive_ = false;
    uint32_t disableCount_ = 0;
    bool started_ = false;
    bool pendingStart_ = false;
    uint8_t hooks_ = 0b111; // visited everywhere unless PrepareHooks knows better
    std::array<int32_t, HookCount> slots_ { -1, -1, -1 };
    std::vector<RoutineState*> routines_;
};

} // namespace engine
