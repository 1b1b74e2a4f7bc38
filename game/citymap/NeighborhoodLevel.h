/*
 * Declares a map pin that holds its step data and scene along with the objects showing its state.
 * The neighbourhood sets the state; the city reads the scene when play is pressed.
 */
#pragma once

#include "framework/loading/SceneReference.h"
#include "game/construction/StepData.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// One level pin of the city map: locked, current (with its label popped up) or completed.
class NeighborhoodLevel : public engine::Behaviour {
public:
    // Layer given to the graphics of a locked pin; the other two states use layer 0.
    static constexpr const char* LockedLayerName = "MenuBlockedLevel";

    static void Describe(engine::ComponentRegistry& registry);

    void Initialize();
    void SetCurrentLevel(bool animate);
    void SetLocked();
    void SetCompleted(bool animatePopup);
    // A short bounce of the whole pin that leaves its state alone.
    void Punch();
    // Plays the lock's disappearance without changing the state; SetCurrentLevel does both.
    void Unlock();

    const StepData& LevelData() const { return levelData; }
    const KV::SceneReference& Scene() const { return scene; }
    static int LockedLayer();

    enum class State { Locked, Current, Completed };
    State CurrentState() const { return state_; }

    StepData levelData;
    engine::Ref<engine::Text> popupText;
    engine::Ref<engine::Transform> popup;
    KV::SceneReference scene;
    engine::Ref<engine::Transform> lockObject;
    engine::Ref<engine::Object> graphics;
    // Seconds the lock takes to shrink away.
    float unlockTime = 0.4f;
    tween::Ease unlockEase = tween::Ease::InBack;

private:
    void SetGraphicsLayer(int layer);

    tween::Tween puchTween;
    tween::Tween popupTween;
    // Separate from the label's tween, because SetCurrentLevel runs both at once.
    tween::Tween lockTween;
    State state_ = State::Locked;
};

} // namespace Game
