#include "framework/panels/LoadingPanel.h"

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

} // namespace KV
