#pragma once

#include "framework/panels/PanelManager.h"
#include "framework/widgets/KVToggle.h"
#include "platform/engine/render/Animator.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// The sound, music and vibration switches. While it is shown the game's time stands still.
class SettingsPanel : public PanelManager {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize() override;
    void Appear(Managers::Events::EventArgs* eventArgs) override;
    void Exit();
    void OnSoundChange(bool value);
    void OnMusicChange(bool value);
    void OnVibrationChange(bool value);
    void Home();
    void Privacy() { }
    void Rating() { }

    engine::Ref<engine::Animator> animator;
    engine::Ref<KVToggle> soundToggle;
    engine::Ref<KVToggle> musicToggle;
    engine::Ref<KVToggle> vibToggle;
    engine::Ref<engine::Transform> homeButton;
};

} // namespace KV
