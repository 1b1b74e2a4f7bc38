#pragma once

#include <string>

#include "framework/loading/BaseLoadingOperation.h"
#include "platform/engine/scenes/SceneOperation.h"

namespace KV {

// An additive load or an unload of one scene, polled once a frame.
class SceneStepOperation : public BaseLoadingOperation {
public:
    SceneStepOperation(std::string scene, std::function<void()> onOperationEnd)
        : BaseLoadingOperation(std::move(onOperationEnd)), scene_(std::move(scene))
    {
    }

    engine::Routine StartOperation() override;

protected:
    virtual engine::SceneOperation Begin() = 0;
    // "loaded" or "unloaded", for the failure message.
    virtual const char* Outcome() const = 0;

    std::string scene_;
};

class LoadOperation : public SceneStepOperation {
public:
    using SceneStepOperation::SceneStepOperation;

private:
    engine::SceneOperation Begin() override;
    const char* Outcome() const override { return "loaded"; }
};

class UnloadOperation : public SceneStepOperation {
public:
    using SceneStepOperation::SceneStepOperation;

private:
    engine::SceneOperation Begin() override;
    const char* Outcome() const override { return "unloaded"; }
};

} // namespace KV
