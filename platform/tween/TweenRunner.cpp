/*
 * Owns the list of running tweens and advances it once per frame. Step moves each top-level node,
 * sweeps out the finished ones and only then takes in those added meanwhile; Install hooks this
 * into an engine's frame loop.
 */
#include "platform/tween/TweenRunner.h"

#include "platform/engine/loop/Engine.h"

#include <iterator>

namespace tween {

void TweenRunner::Add(std::shared_ptr<TweenNode> node)
{
    (stepping_ ? added_ : running_).push_back(std::move(node));
}

void TweenRunner::Step(float scaledDeltaTime, float unscaledDeltaTime)
{
    // While set, Add uses the second list, because growing running_ would invalidate the loop
    // below.
    stepping_ = true;
    for (const std::shared_ptr<TweenNode>& node : running_) {
        if (node->IsNested()) continue;
        node->Step(node->timeMode == TimeMode::Scaled ? scaledDeltaTime : unscaledDeltaTime);
    }
    stepping_ = false;
    Sweep();
    running_.insert(running_.end(), std::make_move_iterator(added_.begin()), std::make_move_iterator(added_.end()));
    added_.clear();
}

void TweenRunner::KillAll()
{
    for (auto& node : running_)
        node->Kill();
    for (auto& node : added_)
        node->Kill();
    // During a step the sweep is left to Step, as shrinking the list here would break its loop.
    if (!stepping_) Sweep();
}

// Keeps order without the scratch buffer a stable partition would allocate.
void TweenRunner::Sweep()
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < running_.size(); ++i) {
        std::shared_ptr<TweenNode>& node = running_[i];
        // Nested nodes leave the list without Release, since their sequence still plays them. For
        // a list of live, finished, live, the third node moves to index 1 and the list shrinks to
        // 2.
        if (node->IsActive() && !node->IsNested()) {
            if (kept != i) running_[kept] = std::move(node);
            ++kept;
        } else if (!node->IsNested()) {
            node->Release();
        }
    }
    running_.resize(kept);
}

namespace {

std::unique_ptr<TweenRunner>& Installed()
{
    static std::unique_ptr<TweenRunner> runner = std::make_unique<TweenRunner>();
    return runner;
}

void StepFrame()
{
    const engine::Clock& clock = engine::Engine::Current().GetClock();
    // Looks the runner up each frame, so a replacement made by Install is used.
    Runner().Step(clock.DeltaTime(), clock.UnscaledDeltaTime());
}

} // namespace

TweenRunner& Runner()
{
    return *Installed();
}

void Install(engine::Engine& engine)
{
    Installed() = std::make_unique<TweenRunner>();
    engine.GetFrameLoop().AddStepper(engine::FramePhase::Animation, engine::FrameLoop::Stepper::Bind<&StepFrame>());
}

} // namespace tween
