#pragma once

#include <functional>
#include <string>

#include "framework/panels/PanelManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/rx/Disposable.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace engine {
class ComponentRegistry;
}

namespace Game {

// The pooled claim panel that floats over a world point and offers a reward for a video.
class RvElementPanel : public KV::PanelManager {
public:
    using ClaimAction = std::function<void()>;

    static void Describe(engine::ComponentRegistry& registry);

    // Prepares the panel only the first time it is used.
    void Initialize() override;
    // `action` runs after a watched video; the panel then disappears.
    void Setup(ClaimAction action, std::string placement, engine::Transform* point);
    void ShowReward(int amount);
    void HideReward();
    void Appear(KV::Managers::Events::EventArgs* eventArgs) override;
    void Disappear() override;
    void Claim();
    // Height only; the width is kept.
    void SetSize(float size, float duration, tween::Ease ease);

    const std::string& Placement() const { return placementText; }
    engine::Transform* PanelPoint() const { return panelPoint.Get(); }

    float showDuration = 0.3f;
    float hideDuration = 0.2f;
    tween::Ease showEase = tween::Ease::OutBack;
    tween::Ease hideEase = tween::Ease::InBack;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Object> reward;
    engine::Ref<engine::Text> priceT;
    float hideRewardSize = 0.0f;
    float showRewardSize = 0.0f;

private:
    void FollowPoint();
    void SetClaimable(bool claimable);

    ClaimAction claimAction;
    std::string placementText;
    engine::Ref<engine::Transform> panelPoint;
    rx::Disposable positionUpdater;
    tween::Tween scaleTween_;
    tween::Tween sizeTween_;
};

} // namespace Game
