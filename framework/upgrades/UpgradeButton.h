#pragma once

#include <functional>
#include <vector>

#include "framework/audio/AudioID.h"
#include "framework/events/EventArgs.h"
#include "framework/upgrades/KVInteractiveImage.h"
#include "framework/upgrades/UpgradeItemData.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace KV {

// One upgrade on screen: a paid level, or, while it cannot be afforded, a level for a rewarded
// video. At the last level neither is offered.
class UpgradeButton : public engine::Behaviour {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void Initialize();
    void UpdateButton();
    void SetInteractable(bool interactable);
    void SetAdButtonSize(float size, float duration, tween::Ease ease, std::function<void()> completed = {});
    void Upgrade();
    void WatchAdFree();
    void GetInteractiveImages();

    // Whether the ad button is offered now (it may still be growing in).
    bool AdButtonOffered() const { return adOffered_; }

    engine::Ref<UpgradeItemData> item;
    bool haveSound = false;
    AudioID upgradeSound {};
    engine::Ref<engine::Button> adButton;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Text> nameT;
    engine::Ref<engine::Text> levelT;
    engine::Ref<engine::Text> priceT;
    std::vector<engine::Ref<KVInteractiveImage>> images;

private:
    void OnBusChange(Managers::Events::EventArgs* args);
    void HideAdButton();
    void OfferAdButton();
    void RaiseIncUpgrade();

    tween::Tween adButtonTween;
    bool adOffered_ = false;
};

} // namespace KV
