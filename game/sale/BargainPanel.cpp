/*
 * Shows the current offer and turns button presses into events on the level bus. The accepting
 * flag is the gate: setting a price opens it, and a press closes it before raising its event.
 * Whoever handles the event must open it again with a new price or SetAccepting, or else finish
 * the sale.
 */
#include "game/sale/BargainPanel.h"

#include "framework/ads/PelloraAdsManager.h"
#include "framework/boot/MainManager.h"
#include "game/level/Bus.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/tween/TransformTweens.h"

namespace Game {

void BargainPanel::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<BargainPanel>("BargainPanel")
        .Base<KV::PanelManager>()
        .Field("offerLocalized", &BargainPanel::offerLocalized)
        .Field("priceT", &BargainPanel::priceT)
        .Field("nextBtn", &BargainPanel::nextBtn)
        .Field("adButton", &BargainPanel::adButton)
        .Method<&BargainPanel::NextCustomerButton>("NextCustomerButton")
        .Method<&BargainPanel::AdButton>("AdButton")
        .Method<&BargainPanel::AcceptButton>("AcceptButton");
}

// Closed from the start, as there is no offer to answer yet.
void BargainPanel::Initialize()
{
    PanelManager::Initialize();
    SetAccepting(false);
}

void BargainPanel::SetAccepting(bool accepting)
{
    accepting_ = accepting;
    if (CanvasGroup) CanvasGroup->SetInteractable(accepting);
}

void BargainPanel::SetOfferPrice(int price)
{
    // With the default label, a price of 150 reads "Offer : 150$".
    PunchPrice();
    if (priceT) priceT->SetText(offerLocalized + " : " + std::to_string(price) + "$");
    SetAccepting(true);
}

void BargainPanel::ShowAdButton()
{
    if (nextBtn) nextBtn->SetActive(false);
    if (adButton) adButton->SetActive(true);
}

void BargainPanel::PunchPrice()
{
    // The running punch is finished first, so the new one starts from the text's resting scale and
    // repeated offers do not build up.
    priceTween.Complete();
    if (priceT) priceTween = tween::PunchScale(priceT->GetTransform(), glm::vec3(0.1f), 0.3f, 6, 1.0f);
}

void BargainPanel::NextCustomerButton()
{
    if (!accepting_) return;
    // Closed before the event, because a handler may set a new price at once and open the panel
    // again; closing afterwards would undo that.
    SetAccepting(false);
    Bus::Raise(EventTypes::OnNextCustomer);
}

void BargainPanel::AcceptButton()
{
    if (!accepting_) return;
    SetAccepting(false);
    Bus::Raise(EventTypes::OnAcceptOffer);
}

void BargainPanel::AdButton()
{
    if (!accepting_) return;
    KV::MainManager& hub = KV::MainManager::Instance();
    // Checked before the gate closes, so without a ready video the offer stays open and can still
    // be accepted.
    if (!hub.HasPelloraAdsManager() || !hub.PelloraAdsManager().GetRewardedStatus(AdPlacement)) return;
    SetAccepting(false);
    Bus::Raise(EventTypes::OnBargainAdButtonClicked);
}

} // namespace Game
