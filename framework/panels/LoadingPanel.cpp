/*
 * Drives the wipe through the LooneyToonsScript, passing on the inherited appearTime and
 * disappearTime. The base versions of Appear and Disappear are not called, so no alpha fade runs
 * and the object stays active until Close switches it off.
 */
#include "framework/panels/LoadingPanel.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace KV {

void LoadingPanel::Appear(Managers::Events::EventArgs* args)
{
    auto* finish = dynamic_cast<Managers::Events::BoolArgs*>(args);
    if (looneyToons) looneyToons->CloseTheCircle(appearTime, finish && finish->value);
}

void LoadingPanel::Disappear()
{
    if (looneyToons) looneyToons->OpenTheCircle(disappearTime);
}

void LoadingPanel::Close()
{
    GetObject().SetActive(false);
}

void LoadingPanel::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<LoadingPanel>("LoadingPanel")
        .Base<PanelManager>()
        .Field("looneyToons", &LoadingPanel::looneyToons)
        .Method<&LoadingPanel::Close>("Close");
}

} // namespace KV
