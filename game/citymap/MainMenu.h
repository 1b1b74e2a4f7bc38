/*
 * Declares the main menu panel, which displays what CityController passes to it and reports
 * presses through the bus. It holds no level progress of its own beyond the text in its label.
 */
#pragma once

#include <string>

#include "framework/boot/IInitializable.h"
#include "framework/panels/PanelManager.h"
#include "game/level/ChapterProgressBar.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

class MenuCamera;

// The main menu: the neighbourhood and level label, the neighbourhood's level bar, and the
// play, shop and current-location buttons.
class MainMenu : public KV::PanelManager, public KV::IInitializable {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize() override;
    void SetLevel(const std::string& neighborhoodName, int level, bool animate);
    void SetPlayButton(bool active);
    void Play();
    void Shop();
    void CurrentLocation();

    // False without a button, whereas Play itself goes ahead in that case.
    bool PlayEnabled() const { return playButton && playButton->Interactable(); }
    const std::string& LevelLabel() const;

    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Transform> levelPanel;
    engine::Ref<engine::Text> levelT;
    // Filled and animated by CityController, not by the menu.
    engine::Ref<ChapterProgressBar> levelProgress;
    engine::Ref<MenuCamera> menuCamera;

private:
    // Kept so that a new punch can first finish the one before.
    tween::Tween _punchTween;
    // The word placed before the level number in the label.
    std::string _levelString = "Level";
};

} // namespace Game
