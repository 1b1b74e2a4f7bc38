#pragma once

#include <memory>
#include <string>

#include "platform/engine/scenes/ContentDocument.h"

namespace engine {

class Scene;

// An asynchronous scene load or unload, advanced once a frame at the end of the frame.
// Progress goes 0, 0.5, 1; a failed operation is done with Failed() set.
class SceneOperation {
public:
    SceneOperation() = default;

    float Progress() const { return state_ ? state_->progress : 0.0f; }
    bool IsDone() const { return state_ && state_->done; }
    bool Failed() const { return state_ && state_->failed; }
    const std::string& ScenePath() const;

private:
    friend class SceneManager;

    struct State {
        std::string path;
        bool unload = false;
        int step = 0;
        float progress = 0.0f;
        bool done = false;
        bool failed = false;
        std::shared_ptr<const ContentDocument> description; // a load's file, read in its first step
        Scene* scene = nullptr; // an unload's scene
    };

    explicit SceneOperation(std::shared_ptr<State> state) : state_(std::move(state)) { }

    std::shared_ptr<State> state_;
};

} // namespace engine
