#pragma once

#include <memory>

#include "platform/engine/loop/Engine.h"

namespace engine {

// State of a platform module that lives as long as the running engine: made at first use and
// owned by a frame-loop stepper, so it goes with the engine's frame loop and the next engine
// starts afresh. T may define `void Step()` and `static constexpr FramePhase StepPhase`; the
// stepper then calls it every time that phase runs. Main thread only.
template<class T> class PerEngine {
public:
    static T& Get()
    {
        if (std::shared_ptr<T> live = instance_.lock()) return *live;
        auto made = std::make_shared<T>();
        instance_ = made;
        Engine::Current().GetFrameLoop().AddStepper(PhaseOf(), FrameLoop::Stepper::From([made] { StepOf(*made); }));
        return *made;
    }

    // Without making it: nullptr when nothing has used it in this engine.
    static T* Find() { return instance_.lock().get(); }

private:
    static constexpr FramePhase PhaseOf()
    {
        if constexpr (requires { T::StepPhase; })
            return T::StepPhase;
        else
            return FramePhase::Animation;
    }
    static void StepOf(T& module)
    {
        if constexpr (requires { module.Step(); }) module.Step();
    }

    inline static std::weak_ptr<T> instance_;
};

} // namespace engine
