/*
 * Finds the step-reward panel through the hub's UI manager and restarts its count, doing nothing
 * where no hub or game manager exists.
 */
#include "framework/panels/IInterstitialPacing.h"

#include "framework/boot/GameManager.h"
#include "framework/boot/MainManager.h"

namespace KV {

void IInterstitialPacing::ResetRunning()
{
    MainManager* hub = MainManager::Existing();
    if (!hub || !hub->HasGameManager()) return;
    // A null panel and a panel of another type both cast to null and are passed over.
    if (auto* pacing = dynamic_cast<IInterstitialPacing*>(hub->UIManager().StepCompletePanel()))
        pacing->ResetInterstitialCounter();
}

} // namespace KV
