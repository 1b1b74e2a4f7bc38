#pragma once

#include "framework/panels/PanelManager.h"

namespace engine {
class ComponentRegistry;
}

namespace KV {

// The rating prompt of the manager scene: "rate" opens the store page and ends the asking.
class AndroidRatePanel : public PanelManager {
public:
    static void Describe(engine::ComponentRegistry& registry);

    // The store page of an application id.
    static std::string StoreLink(const std::string& applicationId);

    void Initialize() override;
    void AndroidRatePanelOpen(Managers::Events::EventArgs* args);
    void AndroidRatePanelClose(Managers::Events::EventArgs* args);
    void RateButtonClick();
    void MaybeButtonClick();
};

} // namespace KV
